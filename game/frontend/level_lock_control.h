#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class LaunchController;

// The older lock icons: whenever "locksChanged" is 1 the icons of unlocked levels hide (the first level's
// always does).
class LevelLockControl : public engine::Behaviour {
public:
    engine::Ref<LaunchController> launchController;
    std::vector<engine::Ref<engine::GameObject>> locks;  // index 0 = the first level

    static void Reflect(engine::Reflection<LevelLockControl>& r);

    void Start() override;
    void Update() override;
};

}  // namespace game
