/*
 * Takes a patrolling soldier through its whole life: walking its way points unseen, spotting the
 * player, trading shots, and dying into a ragdoll that later vanishes and leaves its gun behind.
 * The yard is built with the route linked to the soldier before play starts, and the fixture loads
 * it. The patrol has to be checked before the scripted player is added, since that player comes
 * out of cover and ends it. From the death on, the test watches the ragdoll and the gun instead of
 * the soldier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/character_joint.h"
#include "engine/render/camera.h"
#include "engine/world/block_world.h"
#include "game/core/locator.h"
#include "game/enemies/ai.h"
#include "game/enemies/auto_way_point.h"
#include "game/enemies/enemy_manager.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "tests/game/enemies/joint_pins.h"
#include "tests/game/enemies/patrol_route.h"
#include "tests/scenarios/yard_scenario.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

// Way points of the soldier's route, a square at the far end of the yard at chest height.
const Vector3 kRoute[] = {{-3.f, 1.f, 10.f}, {3.f, 1.f, 10.f}, {3.f, 1.f, 16.f}, {-3.f, 1.f, 16.f}};

// A yard 40 by 48: the player at its south end behind a wall that hides the soldier's route at the north end.
void BuildYard() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    auto* ground = GameObject::Create("Ground")->AddComponent<BlockWorld>();
    ground->gameObject()->tag = "Dirt";
    ground->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(40.f, 1.f, 48.f)}};
    auto* walls = GameObject::Create("Walls")->AddComponent<BlockWorld>();
    walls->gameObject()->tag = "Stone";
    // Covers x from -3 to 3 and stands 2.5 high, 5 units ahead of the player. A line from the
    // player at z -13 to a way point at x 3, z 10 crosses z -8 at x 0.65, well inside the wall.
    walls->blocks = {{Vector3(0.f, 1.25f, -8.f), Vector3(6.f, 2.5f, 1.f)}};
    ground->Rebuild();
    walls->Rebuild();
    GameObject* route = GameObject::Create("Way Points");
    std::vector<game::AutoWayPoint*> points;
    for (int i = 0; i < 4; ++i) {
        GameObject* point = Templates::Instantiate("enemies/WaypointSoldierWayPoint", kRoute[i],
                                                   QuaternionMath::Identity(), route->transform());
        points.push_back(point->GetComponent<game::AutoWayPoint>());
        points.back()->waypointGroup = 1;
        // Numbers start at 1, so the array's first entry is way point 1; the route expected by the
        // test is written in these numbers.
        points.back()->waypointNumber = i + 1;
    }
    GameObject* enemies = GameObject::Create("Enemies");
    enemies->AddComponent<game::EnemyManager>();
    // The route lies at y 1, so 1 is taken off to stand the soldier on the ground at (-3, 0, 10).
    // A yaw of 90 faces it along +x, towards the second way point.
    GameObject* soldier = Templates::Instantiate("enemies/WaypointSoldier", kRoute[0] - Vector3(0.f, 1.f, 0.f),
                                                 QuaternionMath::Euler(0.f, 90.f, 0.f), enemies->transform());
    // Set, as a level file would, before the scene's creation calls start its patrol.
    soldier->GetComponent<game::AI>()->firstWayPoint = points.front();
    // Listed after its enemies, the player still becomes their target.
    Templates::Instantiate("Player", Vector3(0.f, 1.1f, -13.f), QuaternionMath::Identity());
}

struct WaypointSoldierScenario : YardScenario<game::AI> {
    void SetUp() override { LoadYard("WaypointYard", BuildYard); }

    int EnemyShots() const {
        int shots = 0;
        for (const auto& e : AudioSystem::Current().events()) shots += e.clip == "EnemyShot";
        return shots;
    }
};

TEST_F(WaypointSoldierScenario, ASoldierPatrolsSpotsThePlayerShootsDiesAsARagdollAndLeavesItsGun) {
    // Starting from point 1, the soldier turns round at 4 instead of closing the square, so five
    // arrivals read 2, 3, 4, 3, 2 and not 2, 3, 4, 1, 2.
    const std::vector<int> route = enemies_test::FollowRoute(rt, *soldier, 5, 40.f);
    // Standing at the first way point, it heads for the second at once.
    EXPECT_EQ(route, (std::vector<int>{2, 3, 4, 3, 2})) << "back and forth along its numbers";
    // Read after the whole walk, so it speaks for the route and not just for the starting point.
    EXPECT_FALSE(soldier->sawPlayer) << "the wall hides the player";

    // The player comes out from behind the wall with the rifle and fights as a person would.
    GameObject* walker = game::Locator::Get<game::FPSRigidBodyWalker>()->gameObject();
    auto* bot = walker->AddComponent<test_support::ScriptedPlayer>();
    bot->enemies = Ref<Transform>(manager->transform());
    bot->eye = Ref<Transform>(Camera::main()->transform());
    bot->weaponKey = KeyCode::Alpha3;
    // Tracks the soldier's object, since the raw pointer is no use once it is destroyed. The waits
    // below ask this first and read the soldier only while it holds.
    Ref<GameObject> alive(soldier->gameObject());
    const float health = player->hitPoints;
    ASSERT_TRUE(rt.RunUntil([&] { return !alive || soldier->sawPlayer; }, 15.f));
    // The wait above ends on death or on sight; still being alive here means it was sight.
    ASSERT_TRUE(alive) << "it saw the player before it was hit";
    GameObject* body = nullptr;
    // The condition also stores what it finds, so the ragdoll is in hand in the very frame it is
    // first seen.
    ASSERT_TRUE(rt.RunUntil([&] { return (body = GameObject::Find("WaypointSoldierRagdoll(Clone)")) != nullptr; },
                            30.f))
        << "shot dead";
    EXPECT_GE(EnemyShots(), 2);
    EXPECT_LT(player->hitPoints, health) << "its shots hurt";
    EXPECT_EQ(body->transform()->parent(), nullptr);
    // The scripted player is switched off so that it does not keep acting while the body settles.
    bot->SetEnabled(false);
    const enemies_test::JointPins pins(body->GetComponentsInChildren<CharacterJoint>());
    // The soldier may still exist in the frame its ragdoll appears; one more frame lets its
    // removal take effect.
    rt.RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(manager->Children(), 0) << "its death counts for the level's end at once, not when the body goes";

    Ref<GameObject> corpse(body);
    // Looked up while the gun is still under the ragdoll. It is later expected to have no parent,
    // when a search from the body would not find it.
    Ref<GameObject> gun(body->transform()->Find("Gun Pickup")->gameObject());
    float widest = 0.f;
    // This condition can't come true: the maximum starts at 0 and only grows. The call therefore
    // samples the gaps for the full 3 s, and gaps of 0.01, 0.03 and 0.02 would leave 0.03.
    rt.RunUntil([&] { return (widest = std::max(widest, pins.WidestGap())) < 0.f; }, 3.f);
    EXPECT_LT(widest, 0.05f) << "it falls in one piece";
    EXPECT_LT(body->transform()->Find("Bones/Torso")->position().y, 0.6f) << "it lies on the ground";
    // About 3 s have passed since the death, so 13 more reach 16 s, just beyond the body's 15.
    ASSERT_TRUE(rt.RunUntil([&] { return !corpse; }, 13.f)) << "the body goes after 15 s";
    ASSERT_TRUE(gun) << "its gun stays";
    // Having no parent is what lets the gun outlast the ragdoll it came with.
    EXPECT_EQ(gun->transform()->parent(), nullptr);
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
