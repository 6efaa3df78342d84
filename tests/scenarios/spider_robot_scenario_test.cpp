/*
 * Follows one spider robot from sleep to explosion in a closed pen, with the player walked up to
 * it by a scripted key. The robot must first stay idle at a distance, then wake, approach, attack
 * and vanish, hurting the player a single time. Two consecutive waits share one health reading and
 * one hit counter, so damage is tracked without a gap from the moment the player stops until the
 * robot is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/world/block_world.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/spiderbot_controller.h"
#include "game/player/fps_player.h"

using namespace engine;

namespace {

// A walled pen 16 by 16: the player at its south side, a spider robot asleep near its north wall.
void BuildPen() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    auto* ground = GameObject::Create("Ground")->AddComponent<BlockWorld>();
    ground->gameObject()->tag = "Dirt";
    ground->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(16.f, 1.f, 16.f)}};
    auto* walls = GameObject::Create("Walls")->AddComponent<BlockWorld>();
    walls->gameObject()->tag = "Stone";
    // Walls 1 thick centred at 8.5 have their inner faces at 8, flush with the floor's edge. The
    // north and south walls are 18 long and so close the corners left by the 16 long side walls.
    walls->blocks = {{Vector3(0.f, 1.f, 8.5f), Vector3(18.f, 2.f, 1.f)},
                     {Vector3(0.f, 1.f, -8.5f), Vector3(18.f, 2.f, 1.f)},
                     {Vector3(8.5f, 1.f, 0.f), Vector3(1.f, 2.f, 16.f)},
                     {Vector3(-8.5f, 1.f, 0.f), Vector3(1.f, 2.f, 16.f)}};
    ground->Rebuild();
    walls->Rebuild();
    Templates::Instantiate("Player", Vector3(0.f, 1.1f, -4.f), QuaternionMath::Identity());
    GameObject* enemies = GameObject::Create("Enemies");
    enemies->AddComponent<game::EnemyManager>();
    // Placed at z 5 with the player at z -4, which gives the 9 units the idle check speaks of; the
    // half turn makes it face south, towards the player.
    Templates::Instantiate("enemies/SpiderRobot", Vector3(0.f, 0.f, 5.f), QuaternionMath::Euler(0.f, 180.f, 0.f),
                           enemies->transform());
}

int Explosions() {
    int heard = 0;
    for (const auto& e : AudioSystem::Current().events()) heard += e.clip == "Explosion";
    return heard;
}

// Distance on the ground plane. Height is left out because the two origins differ: the player
// starts at y 1.1 and the robot at y 0, yet they count as 9 apart.
float Apart(const Transform* a, const Transform* b) {
    const Vector3 d = a->position() - b->position();
    return std::hypot(d.x, d.z);
}

TEST(SpiderRobotScenario, TheRobotWakesChasesThePlayerJumpsAndBlowsUpOnce) {
    Runtime rt;
    std::string error;
    ASSERT_TRUE(Content::Install(error)) << error;
    SceneManager::RegisterScene("Pen", BuildPen);
    SceneManager::LoadScene("Pen");
    rt.RunFrames(2);
    auto* player = game::Locator::Get<game::FPSPlayer>();
    auto* manager = game::Locator::Get<game::EnemyManager>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Children(), 1);
    // Held as a reference that turns false on destruction, because the robot is expected to
    // disappear while the test still asks about it.
    Ref<game::SpiderbotController> robot(manager->Item(0)->gameObject()->GetComponent<game::SpiderbotController>());
    ASSERT_TRUE(robot);

    rt.RunSeconds(1.5f);
    EXPECT_EQ(robot->spiderState, game::SpiderbotController::SpiderState::Idle) << "9 units away it hears nothing";
    const Vector3 start = robot->transform()->position();

    // The player walks up until it is well inside the robot's hearing, then stands.
    ScriptedInput& in = Input::Scripted();
    in.Press(KeyCode::W);
    // The gap has to shrink from 9 to under 3.6, about 5.4 units, within 5 s.
    ASSERT_TRUE(rt.RunUntil([&] { return Apart(player->transform(), robot->transform()) < 3.6f; }, 5.f));
    in.Release(KeyCode::W);

    const float health = player->hitPoints;
    int hits = 0;
    float last = health;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            // Counts drops between checks, not points lost: readings of 100, 100, 70, 70 make one
            // hit.
            if (player->hitPoints < last) ++hits;
            last = player->hitPoints;
            // The robot is tested before its state is read. Should it die without being seen
            // attacking, the condition stays false and the wait runs out.
            return robot && robot->spiderState == game::SpiderbotController::SpiderState::Attack;
        },
        4.f));
    EXPECT_GT(VectorMath::Distance(robot->transform()->position(), start), 0.5f) << "it walked to the player";
    // Entering the attack state must not hurt by itself; the damage belongs to the next wait.
    EXPECT_EQ(hits, 0);
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            // Compared before the child count is returned, so a hit landing in the same frame as
            // the robot's removal is still counted.
            if (player->hitPoints < last) ++hits;
            last = player->hitPoints;
            return manager->Children() == 0;
        },
        5.f));
    EXPECT_FALSE(robot) << "nothing is left of it";
    EXPECT_LT(player->hitPoints, health);
    EXPECT_GT(player->hitPoints, 0.f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Explosions(), 1);
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
