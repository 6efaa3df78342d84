#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/math/quaternion_math.h"
#include "engine/world/block_world.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"

using namespace engine;

namespace {

// A plateau 7.4 high with a one-block step on it that runs to the plateau's far edge, over a floor: the
// player walks up, jumps onto the step, and walks off its end, 8.4 above the floor.
void BuildPlayerTest() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    auto* world = GameObject::Create("Blocks")->AddComponent<BlockWorld>();
    world->blocks = {
        {Vector3(0.f, -0.5f, 20.f), Vector3(40.f, 1.f, 60.f)},
        {Vector3(0.f, 3.7f, 5.f), Vector3(8.f, 7.4f, 16.f)},
        {Vector3(0.f, 7.9f, 9.f), Vector3(8.f, 1.f, 8.f)},
    };
    world->Rebuild();
    Templates::Instantiate("Player", Vector3(0.f, 8.5f, -2.f), QuaternionMath::Identity());
}

struct PlayerScenario : ::testing::Test {
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    game::FPSPlayer* player = nullptr;
    game::FPSRigidBodyWalker* walker = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        SceneManager::RegisterScene("PlayerTest", BuildPlayerTest);
        SceneManager::LoadScene("PlayerTest");
        rt.RunFrames(2);
        player = game::Locator::Get<game::FPSPlayer>();
        walker = game::Locator::Get<game::FPSRigidBodyWalker>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(walker, nullptr);
        rt.RunSeconds(1.f);
    }

    Vector3 At() const { return walker->position(); }
};

TEST_F(PlayerScenario, WalksJumpsOntoAStepAndTakesTheFallDamageOfTheDropOffItsEnd) {
    ASSERT_TRUE(walker->grounded);
    in.Press(KeyCode::W);
    ASSERT_TRUE(rt.RunUntil([&] { return At().z > 3.f; }, 3.f));
    EXPECT_NEAR(At().y, 8.5f, 0.1f);
    in.Tap(KeyCode::Space);
    ASSERT_TRUE(rt.RunUntil([&] { return At().z > 7.f && walker->grounded; }, 3.f));
    EXPECT_NEAR(At().y, 9.5f, 0.1f);  // on the step
    EXPECT_FLOAT_EQ(player->hitPoints, 100.f);
    ASSERT_TRUE(rt.RunUntil([&] { return At().y < 2.f && walker->grounded && !walker->falling; }, 6.f));
    in.Release(KeyCode::W);
    // 2 a unit over the whole drop of 8.4, truncated. The drop is measured from the step where the feet left
    // the edge to the step where the ground probe met the floor; at 20 units a second a step is 0.4 units, so
    // the measure may miss the table's 16 by one either way.
    const float damage = 100.f - player->hitPoints;
    EXPECT_EQ(damage, std::floor(damage));
    EXPECT_NEAR(damage, 16.f, 1.f);
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
