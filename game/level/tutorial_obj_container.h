#pragma once
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// One scene object and whether a tutorial step switches it on or off.
struct TutorialObjContainer {
    engine::Ref<engine::GameObject> Obj;
    bool bEnable = false;

    static void Reflect(engine::Reflection<TutorialObjContainer>& r);

    void Toggle() const;
};

}  // namespace game
