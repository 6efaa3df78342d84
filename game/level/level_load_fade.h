#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace game {

// The fade the player's start, death, fall and respawn run over the screen; fading out reloads the level.
class LevelLoadFade : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LevelLoadFadeobj;  // carries the overlay; destroyed when the fade ends

    static void Reflect(engine::Reflection<LevelLoadFade>& r);

    void FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn);
};

}  // namespace game
