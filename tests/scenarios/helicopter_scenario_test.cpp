/*
 * Sets a helicopter against the player on an open field and follows the fight to its end. The
 * helicopter must chase, attack and cost the player health before a scripted player is added to
 * shoot back. Its destruction is then checked from several sides: shots heard, cubes released, the
 * enemy count and the player's survival. The scene is built by a function handed to the shared
 * yard fixture, which supplies the runtime, the player and the enemy manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/camera.h"
#include "engine/world/block_world.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_manager.h"
#include "game/level/cube_pickup.h"
#include "game/level/cube_pickup_manager.h"
#include "game/player/fps_player.h"
#include "game/vehicles/helicopter_damage.h"
#include "game/vehicles/helicopter_states_controller.h"
#include "tests/scenarios/yard_scenario.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

using States = game::HelicopterStatesController::States;

// An open field 90 across: the player at its south end, a helicopter on its pad 55 to the north with its
// points around it, the helicopter the one enemy of the level. As in a level file, nothing runs its set-up:
// it finds its points by name.
void BuildAirfield() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    auto* ground = GameObject::Create("Ground")->AddComponent<BlockWorld>();
    ground->gameObject()->tag = "Dirt";
    ground->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(90.f, 1.f, 90.f)}};
    ground->Rebuild();
    Templates::Instantiate("CubePickupManager");
    Templates::Instantiate("Player", Vector3(0.f, 1.1f, -30.f), QuaternionMath::Identity());
    GameObject* aux = Templates::Instantiate("vehicles/HelicopterAuxObjects", Vector3(0.f, 0.f, 25.f),
                                             QuaternionMath::Identity());
    // The helicopter looks its points up by name, so the name is set explicitly, and the object is
    // created before the helicopter so that it can be found.
    aux->name = "HelicopterAuxObjects";
    GameObject* enemies = GameObject::Create("Enemies");
    enemies->AddComponent<game::EnemyManager>();
    // Created under the enemy manager's object, which makes it count among the manager's children.
    // At z = 25 it is 55 from the player at z = -30.
    Templates::Instantiate("vehicles/NPC-Helicopter", Vector3(0.f, 0.f, 25.f), QuaternionMath::Euler(0.f, 180.f, 0.f),
                           enemies->transform());
}

struct HelicopterScenario : YardScenario<game::HelicopterStatesController> {
    Ref<game::HelicopterStatesController> heli;

    void SetUp() override {
        // Comes first, because the enemy and player used below are taken from the base fixture
        // after the yard is loaded. The base calls the enemy under test soldier, whatever its
        // type.
        LoadYard("Airfield", BuildAirfield);
        heli = soldier;
        // A sturdy player, so the fight is watched to its end rather than to the save-me panel.
        player->hitPoints = player->maximumHitPoints = 400.f;
    }

    // Goes through the manager's pool and counts the entries that are set and active. Cubes still
    // waiting in the pool add nothing.
    int ActiveCubes() const {
        int n = 0;
        for (const auto& cube : game::Locator::Get<game::CubePickupManager>()->pool)
            n += cube && cube->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(HelicopterScenario, AHelicopterFindsThePlayerFiresBurstsAndDiesToTheRifleIntoCubes) {
    ASSERT_TRUE(rt.RunUntil([&] { return heli->currentState == States::CHASING; }, 6.f)) << "it comes for the player";
    ASSERT_TRUE(rt.RunUntil([&] { return heli->currentState == States::ATTACKING; }, 10.f));
    // Taken when the attack begins, so only damage from then on counts. From 400, for example, the
    // wait ends once the player is below 390.
    const float health = player->hitPoints;
    ASSERT_TRUE(rt.RunUntil([&] { return player->hitPoints < health - 10.f; }, 12.f)) << "its bursts hurt";
    EXPECT_GE(Heard("EnemyShot"), 10);

    auto* bot = player->gameObject()->AddComponent<test_support::ScriptedPlayer>();
    bot->enemies = Ref<Transform>(manager->transform());
    bot->eye = Ref<Transform>(Camera::main()->transform());
    bot->weaponKey = KeyCode::Alpha3;
    // Both distances are 60, more than the 55 between the starting places, so the player can shoot
    // from about where it stands.
    bot->fireRange = 60.f;
    bot->keepDistance = 60.f;
    // Turns false when the helicopter is destroyed, so the wait tests it before reading the
    // health. The last value read is kept in left for the failure message.
    Ref<game::HelicopterDamage> body(heli->HelicopterDamageI());
    float left = 0.f;
    const bool killed = rt.RunUntil(
        [&] {
            if (!body) return true;
            left = body->health;
            return false;
        },
        60.f);
    ASSERT_TRUE(killed) << left << " health left";
    // 1000 / 30 is 33.3, so 33 hits leave 10 health and the 34th is the least that can kill.
    EXPECT_GE(Heard("RifleShot"), 34) << "a thousand health takes some thirty hits of 30";
    EXPECT_GE(ActiveCubes(), 2 * game::CubePickupManager::CubesPerEnemy) << "a group of cubes per body material";
    EXPECT_EQ(manager->Children(), 0) << "the level end counts the kill";
    EXPECT_GT(player->hitPoints, 0.f);
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
