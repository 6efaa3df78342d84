/*
 * One long run checks that the shipped content and the game's managers work together across scene
 * changes. It waits for conditions with a time limit where the moment can vary, and runs fixed
 * times where something must not have happened yet. Each stage needs the state left by the one
 * before: the interface object from the first scene, then the level, its point system, the result
 * screen and finally the saved progress.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/block_currency.h"
#include "game/level/cube_pickup.h"
#include "game/level/cube_pickup_manager.h"
#include "game/level/enemy_counter.h"
#include "game/level/launch_controller.h"
#include "game/level/load_level_additive.h"
#include "game/level/point_system_manager.h"
#include "game/level/result_screen_controller.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Registers itself under the name EnemyManager; the soldiers are placed below it as children and
// are counted there.
struct StandInEnemyManager : engine::Behaviour {
    void Awake() override { game::Locator::Add(this); }
    static void Reflect(engine::Reflection<StandInEnemyManager>&) {}
};

// From the splash's boot objects through a level of the shipped content to the result screen and back to the
// level select, with stand-ins for the player and the enemy manager.
TEST(LevelFlowTest, ALevelWonOnMediumEndsOnTheResultScreenAndNextGoesBackToTheLevelSelect) {
    engine::Runtime rt;
    // Made before the content is installed, so the error count at the end covers the whole run.
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    game_test::NameAs<level_test::FakePlayer>("FPSPlayer");
    game_test::NameAs<StandInEnemyManager>("EnemyManager");
    engine::SceneManager::LoadScene(0);
    rt.RunFrames(2);
    game::UIManager* ui = game::UIManager::instance();
    ASSERT_NE(ui, nullptr);
    GameObject* popup = ui->loader->gameObject();

    engine::SceneManager::RegisterScene("Level3", [] {});  // a bare level: no player or enemies of its own
    game::UIManager::LoadScene("Level3");
    // Waits for both, because the loading popup can still be up after the new scene has become
    // current.
    ASSERT_TRUE(rt.RunUntil([&] { return game::SceneManagement::Name() == "Level3" && !popup->activeSelf(); }, 3.f));
    GameObject::Create("Player")->AddComponent<level_test::FakePlayer>();
    // The soldiers must exist before the counter is added below. A counter that started without
    // enemies would take the level as won at once.
    GameObject* enemies = GameObject::Create("Enemies");
    enemies->AddComponent<StandInEnemyManager>();
    for (int i = 0; i < 2; ++i) GameObject::Create("Soldier", enemies->transform());
    GameObject* flow = GameObject::Create("Flow");
    // Brings in the scene with the point system, which is why the lookup succeeds only after a few
    // frames.
    flow->AddComponent<game::LoadLevelAdditive>();
    flow->AddComponent<game::EnemyCounter>();
    auto* cubes = engine::Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();
    rt.RunFrames(3);
    auto* points = game::Locator::Get<game::PointSystemManager>();
    ASSERT_NE(points, nullptr);

    cubes->SpawnBlocks(engine::Vector3(0.f, 0.f, 10.f), nullptr);
    // Three cubes give 30 points and 3 gold. With 1700 for the level that makes 1730, and a
    // quarter more is 2162.5, shown as 2162.
    for (int i = 0; i < 3; ++i) cubes->pool[i]->OnCollect();
    for (int i = 0; i < 2; ++i) engine::Object::Destroy(enemies->transform()->GetChild(i)->gameObject());
    // Stops short of the eight seconds between the last kill and the result screen, so the screen
    // must still be hidden.
    rt.RunSeconds(7.5f);
    game::ResultScreenController* screen = points->resultScreen.get();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    ASSERT_TRUE(rt.RunUntil([&] { return screen->gameObject()->activeSelf(); }, 1.f));
    // 30 for the cubes, 1700 for the level, no time left, a quarter for medium: 2162, 22 gold.
    ASSERT_TRUE(rt.RunUntil([&] { return screen->finalScoreFly->text == "2162"; }, 4.f));
    EXPECT_EQ(screen->level->text, "Level 3 Cleared!");
    rt.RunSeconds(4.f);
    EXPECT_EQ(game::BlockCurrency::Balance(), 3 + 22);
    EXPECT_EQ(PlayerPrefs::GetInt("levelStars3"), 2);

    screen->NextLevel();
    ASSERT_TRUE(
        rt.RunUntil([&] { return game::SceneManagement::Name() == "LevelSelect" && !popup->activeSelf(); }, 3.f));
    // The level select is told to go to level 4, the one after the level just won.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelToZoom"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("ComesFromMenu"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

}  // namespace
