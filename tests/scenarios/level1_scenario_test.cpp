#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/world/block_world.h"
#include "game/core/locator.h"
#include "game/level/time_manager.h"
#include "game/player/fps_rigid_body_walker.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

struct Level1Scenario : ::testing::Test {
    Runtime rt;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        SceneManager::LoadScene("Splash");
        rt.RunFrames(2);
    }

    void LoadLevel1() {
        SceneManager::LoadScene("Level1");
        rt.RunFrames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Level1");
    }
};

// Every enemy stands where the navigation mesh reaches it from the player's spawn, the level is split by
// surface, and the level's goals count the enemies it has.
TEST_F(Level1Scenario, TheArenaCarriesThePlayerTheEnemiesAndTheirWays) {
    LoadLevel1();
    for (const char* tag : {"Dirt", "Stone", "Wood", "Metal"}) {
        SCOPED_TRACE(tag);
        GameObject* part = GameObject::FindWithTag(tag);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->GetComponent<BlockWorld>(), nullptr);
    }
    auto* walker = game::Locator::Get<game::FPSRigidBodyWalker>();
    ASSERT_NE(walker, nullptr);
    rt.RunSeconds(1.f);
    EXPECT_TRUE(walker->grounded);
    const Vector3 spawn = walker->position();
    Transform* enemies = GameObject::Find("Enemies")->transform();
    ASSERT_EQ(enemies->childCount(), 6);
    EXPECT_EQ(game::TimeManager::Instance()->Enemies(0), enemies->childCount());
    ASSERT_TRUE(NavMesh::hasMesh());
    for (int i = 0; i < enemies->childCount(); ++i) {
        Transform* enemy = enemies->GetChild(i);
        SCOPED_TRACE(enemy->gameObject()->name);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(spawn, enemy->position(), NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        EXPECT_LT(glm::distance(path.corners().back(), enemy->position()), 0.5f);
    }
    EXPECT_EQ(Content::errorCount(), 0);
}

// Standing in for the enemies, each place is taken off once the scripted player stands near it with its aim
// on it: it finds every one through the rooms, up the ramps and steps and round the cover.
TEST_F(Level1Scenario, TheScriptedPlayerReachesAndAimsAtEveryEnemyPlace) {
    LoadLevel1();
    auto* walker = game::Locator::Get<game::FPSRigidBodyWalker>();
    Transform* enemies = GameObject::Find("Enemies")->transform();
    auto* bot = walker->gameObject()->AddComponent<test_support::ScriptedPlayer>();
    bot->enemies = Ref<Transform>(enemies);
    bot->eye = Ref<Transform>(GameObject::Find("Main Camera")->transform());
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            Transform* aimed = bot->target();
            if (aimed && bot->firing() && glm::distance(aimed->position(), walker->position()) < bot->keepDistance + 1.f)
                Object::Destroy(aimed->gameObject());
            return enemies->childCount() == 0;
        },
        180.f));
}

}  // namespace
