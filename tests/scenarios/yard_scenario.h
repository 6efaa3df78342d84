#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_manager.h"
#include "game/player/fps_player.h"

// A yard built in code and loaded as a scene, the rifle unlocked: the player and one enemy, the enemy manager's
// only child, whose brain or body is Soldier (on the child itself or below it).
template <class Soldier>
struct YardScenario : ::testing::Test {
    engine::Runtime rt;
    game::FPSPlayer* player = nullptr;
    game::EnemyManager* manager = nullptr;
    Soldier* soldier = nullptr;

    void LoadYard(const std::string& name, void (*build)()) {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game::Data::WeaponUnlocked(game::WeaponID::AK47, true);
        engine::SceneManager::RegisterScene(name, build);
        engine::SceneManager::LoadScene(name);
        rt.RunFrames(2);
        player = game::Locator::Get<game::FPSPlayer>();
        manager = game::Locator::Get<game::EnemyManager>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->Children(), 1);
        soldier = manager->Item(0)->gameObject()->template GetComponentInChildren<Soldier>();
        ASSERT_NE(soldier, nullptr);
    }

    // How often a clip has played so far.
    static int Heard(const std::string& clip) {
        int count = 0;
        for (const auto& e : engine::AudioSystem::Current().events()) count += e.clip == clip;
        return count;
    }
};
