/*
 * Runs the result screen that closes a level: the score counting up part by part, the gold and
 * overall score being paid out, the stars, and the ways to leave. The fixture loads the shipped
 * point-system scene over a bare Level3, so the screen under test has its real texts and
 * animations. FinishLevel feeds the point system, which settles the score and opens the screen;
 * the tests then advance time and watch the texts change. The test of the next button needs none
 * of that content and builds its own runtime with empty scenes.
 */
#include "game/level/result_screen_controller.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/services/player_prefs.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "game/level/block_currency.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/launch_controller.h"
#include "game/level/point_system_manager.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::BlockCurrency;
using game::PointSystemManager;
using game::ResultScreenController;

// Level 3 on medium with the shipped point-system scene added, as a level adds it.
class ResultScreenTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::LogCapture log;
    level_test::FakePlayer* player = nullptr;
    PointSystemManager* points = nullptr;
    ResultScreenController* screen = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game_test::NameAs<level_test::FakePlayer>("FPSPlayer");
        game_test::MakeRegistry();
        GameObject* launch = GameObject::Create("Launch");
        launch->AddComponent<game::LaunchController>();
        launch->AddComponent<game::DynamicDifficultyManager>();
        // Registered after the content is installed, so the empty scene takes the place of the
        // shipped Level3 under the same name.
        engine::SceneManager::RegisterScene("Level3", [] {});  // a bare level: no player or enemies of its own
        engine::SceneManager::LoadScene("Level3");
        rt.RunFrames(1);
        // The player must exist before the point system loads, because without one no finish bonus
        // is given.
        player = GameObject::Create("Player")->AddComponent<level_test::FakePlayer>();
        // Additive loading keeps Level3 and the player in place; a plain load would replace them,
        // and the level would no longer be Level3.
        engine::SceneManager::LoadScene("UIPointSystem", engine::LoadSceneMode::Additive);
        rt.RunFrames(2);
        // The manager comes from the loaded scene, so it is fetched through the locator, and the
        // screen through the manager's own reference.
        points = game::Locator::Get<PointSystemManager>();
        ASSERT_NE(points, nullptr);
        screen = points->resultScreen.get();
        ASSERT_NE(screen, nullptr);
    }

    // 12 cubes and a minute and a half left: 120 + 1700 + 1638 + 864 = 4322, 43 gold.
    void FinishLevel() {
        for (int i = 0; i < 12; ++i) points->SetEnemyBlockPoints();
        player->leftMinutes = 1;
        player->leftSeconds = 30;
        // This call settles the total and also opens the result screen, so the tests find it
        // active without calling Open.
        points->SetTimeBonusPoints();
    }

    // Polls frame by frame and stops at the first match, because a value shown during the count-up
    // is soon replaced by the next.
    bool Shows(const engine::Ref<engine::Text>& text, const std::string& value, float within) {
        return rt.RunUntil([&] { return text->text == value; }, within);
    }
};

TEST_F(ResultScreenTest, CountsThePartsUpInOrderThenAddsTheCappedGoldAndShowsTheStars) {
    // Nine below the cap of 9999: adding 43 gold would make 10033, but the balance must stop at
    // 9999.
    BlockCurrency::SetBalance(9990);
    auto earned = std::make_shared<engine::Sprite>(), unearned = std::make_shared<engine::Sprite>();
    screen->starsSprites = {earned, unearned};
    FinishLevel();
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(Shows(screen->level, "Level 3 Cleared!", 0.5f));
    EXPECT_EQ(screen->timeBonusScore->text, "1638");
    EXPECT_EQ(screen->dificultyScore->text, "864");
    // The sums appear in turn: 120 for cubes, 1820 with the finish bonus, 3458 with the time
    // bonus, 4322 with the difficulty bonus. Each wait begins where the previous one ended, so a
    // wrong order fails.
    EXPECT_TRUE(Shows(screen->finalScore, "120", 1.f));
    EXPECT_TRUE(Shows(screen->finalScore, "1820", 1.f));
    EXPECT_TRUE(Shows(screen->finalScore, "3458", 1.f));
    EXPECT_TRUE(Shows(screen->finalScore, "4322", 1.f));
    EXPECT_TRUE(Shows(screen->finalScoreFly, "4322", 1.f));
    EXPECT_TRUE(screen->HighscoreAnim->gameObject()->activeSelf());

    ASSERT_TRUE(rt.RunUntil([] { return BlockCurrency::Balance() == 9999; }, 3.f));
    EXPECT_TRUE(log.Contains("Starting add Gold Cubes"));
    // The text counts to the uncapped sum, 9990 plus 43, although the stored balance has stopped
    // at the cap.
    EXPECT_TRUE(Shows(screen->CubesScore, "x 10033", 2.f));
    EXPECT_TRUE(Shows(screen->OverAllScore, "4322", 4.f));
    EXPECT_EQ(PlayerPrefs::GetInt("OverallScore"), 4322);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 4322);
    // Two more seconds let the stars appear and give a repeated payout time to show: the balance
    // and the overall score are checked again below.
    rt.RunSeconds(2.f);
    for (auto& star : screen->stars) EXPECT_TRUE(star->gameObject()->activeSelf());
    // The sprite list holds the earned picture first and the unearned one second. Medium earns the
    // stars at index 0 and 1, and index 2 keeps the unearned picture.
    EXPECT_NE(screen->stars[1]->sprite, unearned);  // won on medium: two of three
    EXPECT_EQ(screen->stars[2]->sprite, unearned);
    EXPECT_EQ(BlockCurrency::Balance(), 9999);
    EXPECT_EQ(PlayerPrefs::GetInt("OverallScore"), 4322);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

TEST_F(ResultScreenTest, BackDuringTheCountUpShowsTheFinalScoreAddsNoGoldAndLeaves) {
    BlockCurrency::SetBalance(100);
    FinishLevel();
    ASSERT_TRUE(Shows(screen->finalScore, "120", 1.f));
    // The back button acts on the topmost popup, so the screen must be that popup for the press to
    // reach it.
    ASSERT_EQ(game::BackButton::TopPopup(), static_cast<game::IPopup*>(screen));
    game::BackButton::Press();
    EXPECT_EQ(screen->finalScore->text, "4322");
    rt.RunFrames(2);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
    // Long enough for the payout to have run had it not been cancelled; the balance has to stay at
    // 100.
    rt.RunSeconds(5.f);
    EXPECT_EQ(BlockCurrency::Balance(), 100);
}

TEST_F(ResultScreenTest, OpeningTwiceRepeatsTheSameScreen) {
    FinishLevel();
    // FinishLevel has already opened the screen. A second Open must not start a second payout,
    // which would leave 86 gold instead of 43.
    screen->Open();
    ASSERT_TRUE(Shows(screen->finalScore, "4322", 3.f));
    rt.RunSeconds(6.f);
    EXPECT_EQ(BlockCurrency::Balance(), 43);
}

TEST(ResultScreenNextTest, NextWritesWhatTheLevelSelectZoomsTo) {
    engine::Runtime rt;
    game_test::MakeRegistry();
    game_test::RegisterEmptyScenes();
    GameObject::Create("Launch")->AddComponent<game::LaunchController>();
    // Finishing Level2 zooms to 3. The first time through Level6 zooms to 7 and marks the game
    // finished; with the mark already set there is no level to zoom to and ComesFromMenu is
    // written as 0.
    const struct { const char* scene; int finishedBefore, zoom, fromMenu, finished; } cases[] = {
        {"Level2", 0, 3, 1, 0}, {"Level6", 0, 7, 1, 1}, {"Level6", 1, -1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " finished before " + std::to_string(c.finishedBefore));
        // Clears the keys of the previous row, so that a value found below was written by this
        // row's NextLevel. The reads default to -1, which tells a missing ComesFromMenu from one
        // stored as 0.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("GameFinished", c.finishedBefore);
        game_test::LoadNow(rt, c.scene);
        GameObject::Create("Screen")->AddComponent<ResultScreenController>()->NextLevel();
        EXPECT_EQ(PlayerPrefs::GetInt("LevelToZoom", -1), c.zoom);
        EXPECT_EQ(PlayerPrefs::GetInt("ComesFromMenu", -1), c.fromMenu);
        EXPECT_EQ(PlayerPrefs::GetInt("GameFinished"), c.finished);
        rt.RunFrames(5);
        EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
    }
}

}  // namespace
