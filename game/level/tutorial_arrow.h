#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

// Points at each of its targets in turn: while one is there it turns toward it; once it is gone it takes the
// next, and it hides itself after the last.
class TutorialArrow : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> ObjectsToPointAt;
    int CurObj = 0;

    static void Reflect(engine::Reflection<TutorialArrow>& r);

    void Update() override;
};

}  // namespace game
