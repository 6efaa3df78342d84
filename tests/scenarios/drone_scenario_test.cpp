/*
 * Builds a small scene in code and follows one drone through its life there: take-off, crossing a
 * wall, chase, attack and death. Each wait starts where the last one ended, so the stages must
 * come in that order and each within its own time limit. The player stands passive until the drone
 * has fired, and then a scripted player is added to shoot it down. The drone is a child of the
 * enemy manager, so the manager's child count shows whether the kill was registered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/camera.h"
#include "engine/world/block_world.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_manager.h"
#include "game/level/cube_pickup.h"
#include "game/level/cube_pickup_manager.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/vehicles/flying_movement_controller.h"
#include "game/vehicles/flying_object_damaged.h"
#include "game/vehicles/flying_object_states_controller.h"
#include "game/weapons/bullet_pooling.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

using DroneState = game::FlyingObjectStatesController::ControllerStates;

constexpr float kWallTop = 9.f;  // above the drone's cruising height of 6

// A field 60 by 90: the player at its south end, a wall across the middle higher than the drone flies, and a
// drone of the enemy manager at the north end whose patrol leads over the wall toward the player.
void BuildYard() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    auto* ground = GameObject::Create("Ground")->AddComponent<BlockWorld>();
    ground->gameObject()->tag = "Dirt";
    // Blocks are given as centre and size. Centred at -0.5 and 1 high, the ground has its top at y
    // = 0.
    ground->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(60.f, 1.f, 90.f)}};
    auto* walls = GameObject::Create("Walls")->AddComponent<BlockWorld>();
    walls->gameObject()->tag = "Stone";
    // Spans x from -12 to 12, y from 0 to 9 and z from 7 to 9. The drone starts at x = 0, z = 24,
    // with the middle of the wall between it and the player.
    walls->blocks = {{Vector3(0.f, kWallTop / 2.f, 8.f), Vector3(24.f, kWallTop, 2.f)}};
    ground->Rebuild();
    walls->Rebuild();
    GameObject* player = Templates::Instantiate("Player", Vector3(0.f, 1.1f, -20.f), QuaternionMath::Identity());
    auto* cubes = Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();

    // What a level writes into each drone it places: its route, where its search points wait, the player and
    // the cube manager.
    GameObject* route = GameObject::Create("Drone Route");
    GameObject* south = GameObject::Create("South", route->transform());
    // Both route points are at height 6, below the wall's top of 9, so the straight line between
    // them runs into the wall and the drone has to climb to follow it.
    south->transform()->SetPosition(Vector3(0.f, 6.f, -10.f));
    GameObject* north = GameObject::Create("North", route->transform());
    north->transform()->SetPosition(Vector3(0.f, 6.f, 30.f));
    GameObject* searchArea = GameObject::Create("Drone Search Area");
    GameObject* enemies = GameObject::Create("Enemies");
    enemies->AddComponent<game::EnemyManager>();
    GameObject* drone = Templates::Instantiate("vehicles/Drone", Vector3(0.f, 0.f, 24.f),
                                               QuaternionMath::Euler(0.f, 180.f, 0.f), enemies->transform());
    auto* flight = drone->GetComponent<game::FlyingMovementController>();
    // South comes first. The drone starts at z = 24, so a route beginning with the north point at
    // z = 30 would lead it away from the wall.
    flight->waypointsList = {Ref<GameObject>(south), Ref<GameObject>(north)};
    flight->searchingWaypointsParent = searchArea->transform();
    // The object named Player inside the template, not the template's root, is what the drone is
    // given to follow.
    flight->playerTransform = player->transform()->Find("Player");
    drone->GetComponent<game::FlyingObjectStatesController>()->cubeManager = cubes;
}

struct DroneScenario : ::testing::Test {
    Runtime rt;
    GameObject* drone = nullptr;
    game::FlyingObjectStatesController* states = nullptr;
    game::EnemyManager* manager = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        game::Data::WeaponUnlocked(game::WeaponID::AK47, true);
        SceneManager::RegisterScene("Yard", BuildYard);
        SceneManager::LoadScene("Yard");
        rt.RunFrames(2);
        manager = game::Locator::Get<game::EnemyManager>();
        ASSERT_NE(manager, nullptr);
        // Checked before Item(0) is taken, and it is the starting point for the count of 0 after
        // the kill.
        ASSERT_EQ(manager->Children(), 1);
        drone = manager->Item(0)->gameObject();
        states = drone->GetComponent<game::FlyingObjectStatesController>();
        ASSERT_NE(states, nullptr);
    }

    // Counts the bullets active at this moment, not a running total: one that has been deactivated
    // no longer counts. Empty entries in the list are skipped.
    int BulletsFired() const {
        int out = 0;
        for (const auto& bullet : drone->GetComponent<game::BulletPooling>()->bulletList)
            out += bullet && bullet->activeSelf();
        return out;
    }

    // The player's own shooting: the rifle drawn, aimed at the drone and fired in short pulls, standing still.
    void PlayerFightsBack() {
        auto* walker = game::Locator::Get<game::FPSRigidBodyWalker>();
        auto* bot = walker->gameObject()->AddComponent<test_support::ScriptedPlayer>();
        bot->enemies = Ref<Transform>(manager->transform());
        bot->eye = Ref<Transform>(Camera::main()->transform());
        bot->weaponKey = KeyCode::Alpha3;
        // Far more than the field's diagonal of about 108, so the player is within this distance
        // wherever the drone flies and has no need to walk.
        bot->keepDistance = 1000.f;
        bot->fireRange = 40.f;
    }
};

TEST_F(DroneScenario, ADroneClimbsOverTheWallChasesFiresVolleysAndDiesToTheRifle) {
    LogCapture log;
    const Ref<GameObject> alive(drone);
    ASSERT_TRUE(rt.RunUntil([&] { return states->startStates; }, 5.f)) << "it took off";
    // Starts at 0, so if no frame falls inside the band around the wall, the height check below
    // fails instead of passing unseen.
    float highestBeforeWall = 0.f;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            const Vector3 at = drone->transform()->position();
            // The wall lies between z = 7 and 9, and the band adds half a unit on each side. At z
            // = 9.4 and y = 9.8, for example, the height is recorded; at z = 5.9 the wall is
            // behind and the wait ends.
            if (at.z > 6.5f && at.z < 9.5f) highestBeforeWall = std::max(highestBeforeWall, at.y);
            return at.z < 6.f;
        },
        30.f))
        << "it crossed the wall";
    EXPECT_GT(highestBeforeWall, kWallTop) << "over the wall, not through it";
    ASSERT_TRUE(rt.RunUntil([&] { return states->controllerStates == DroneState::CHASE; }, 10.f))
        << "past the wall it sees the player";
    ASSERT_TRUE(rt.RunUntil([&] { return states->controllerStates == DroneState::ATTACK; }, 10.f));
    ASSERT_TRUE(rt.RunUntil([&] { return BulletsFired() >= 6; }, 5.f)) << "two volleys of three";

    PlayerFightsBack();
    // The message reads the drone's health through the raw pointer. It is evaluated only when the
    // wait has failed, and then the drone still exists.
    ASSERT_TRUE(rt.RunUntil([&] { return !alive; }, 30.f))
        << drone->GetComponent<game::FlyingObjectDamaged>()->health << " health left";
    EXPECT_EQ(manager->Children(), 0) << "the level end counts it";
    int cubes = 0;
    // Adds 1 for an active cube and 0 for an inactive one, so cubes waiting unused are not taken
    // for a reward.
    for (auto* cube : Object::FindObjectsOfType<game::CubePickup>()) cubes += cube->gameObject()->activeSelf();
    EXPECT_GE(cubes, game::CubePickupManager::CubesPerEnemy);
    EXPECT_EQ(Content::errorCount(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
