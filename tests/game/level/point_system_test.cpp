/*
 * Checks how a finished level is turned into points, gold and a saved high score. A test loads an
 * empty scene whose name sets the level, picks a difficulty range, adds cubes and remaining time,
 * and then calls SetTimeBonusPoints, which settles the total. The fake player supplies the clock,
 * and the saved scores go through PlayerPrefs, which both the tests and the point system read.
 */
#include "game/level/point_system_manager.h"

#include <gtest/gtest.h>

#include "engine/services/player_prefs.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/launch_controller.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::PointSystemManager;
using level_test::FakePlayer;

class PointSystemTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    FakePlayer* player = nullptr;
    // Made by the first call to Level and reused by later calls, since its object survives the
    // scene loads.
    game::DynamicDifficultyManager* difficulty = nullptr;

    void SetUp() override {
        game_test::NameAs<FakePlayer>("FPSPlayer");
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        engine::SceneManager::RegisterScene("Level0", [] {});
    }

    // A level with the player and the point system; the launch controller carries the ladder across levels.
    PointSystemManager* Level(const char* scene, int range, bool withPlayer = true) {
        game_test::LoadNow(rt, scene);
        if (!difficulty) {
            GameObject* launch = GameObject::Create("Launch");
            launch->AddComponent<game::LaunchController>();
            difficulty = launch->AddComponent<game::DynamicDifficultyManager>();
        }
        // The range and the player are in place before the point system is created, and the one
        // frame that follows lets it start up with both. Without a player it still reads the saved
        // scores.
        difficulty->DifficultySelected(range);
        if (withPlayer) player = GameObject::Create("Player")->AddComponent<FakePlayer>();
        auto* points = GameObject::Create("PointSystem")->AddComponent<PointSystemManager>();
        rt.RunFrames(1);
        return points;
    }
};

// First row traced: 12 cubes give 120 and the level 1700, together 1820. With 90 seconds left the
// time bonus is 90 hundredths of that, 1638, which makes 3458. Medium adds a quarter, 864.5 cut to
// 864, for a total of 4322; a hundredth of it, cut down, is 43 gold. Range 0 adds nothing and
// range 2 adds the whole sum again.
TEST_F(PointSystemTest, TheScoreTable) {
    const struct {
        const char* scene;
        int range, cubes, remaining, firstEntry;
        int finish, time, bonus, total, gold;
    } cases[] = {
        {"Level3", 1, 12, 90, 100, 1700, 1638, 864, 4322, 43},
        {"Level6", 2, 0, 0, 100, 7900, 0, 7900, 15800, 158},
        {"Level1", 0, 3, 30, 100, 300, 99, 0, 429, 4},
        // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
        {"Level0", 0, 0, 50, 1, 1, 0, 0, 1, 0},
        {"Level0", 0, 0, 50, 3, 3, 2, 0, 5, 0},
        {"Level0", 0, 0, 50, 5, 5, 2, 0, 7, 0},
        // 0.25 of 1850 truncates.
        {"Level4", 1, 15, 0, 100, 3700, 0, 962, 4812, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " range " + std::to_string(c.range));
        // The high score is never lowered, so without this the 15800 of the second row would
        // outlast the 429 of the third and fail its last check.
        PlayerPrefs::DeleteAll();
        PointSystemManager* points = Level(c.scene, c.range);
        points->PointsForLevel[0] = c.firstEntry;
        // Taken after the first entry was replaced, because the Level0 rows rely on a finish bonus
        // of 1, 3 or 5.
        points->SetLevelFinishBonus();
        for (int i = 0; i < c.cubes; ++i) points->SetEnemyBlockPoints();
        player->leftMinutes = c.remaining / 60;
        player->leftSeconds = c.remaining % 60;
        points->SetTimeBonusPoints();
        EXPECT_EQ(points->CollectingEnemyBlocks, c.cubes * 10);
        EXPECT_EQ(points->LevelFinishBonus, c.finish);
        EXPECT_EQ(points->TimeCompletionBonus, c.time);
        EXPECT_EQ(points->DifficultyBonus, c.bonus);
        EXPECT_EQ(points->TotalPoints, c.total);
        EXPECT_EQ(points->Gold, c.gold);
        EXPECT_EQ(points->dificultyLevel, c.range);
        EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), c.total);
    }
}

TEST_F(PointSystemTest, ComputesOnceAndNeverLowersTheHighScore) {
    PlayerPrefs::SetInt("HighScore", 5000);
    PlayerPrefs::SetInt("OverallScore", 777);
    PointSystemManager* points = Level("Level3", 2);
    EXPECT_EQ(points->highScore, 5000);
    EXPECT_EQ(points->overallScore, 777);
    player->leftMinutes = 2;
    points->SetTimeBonusPoints();
    // No cubes and 120 seconds left: 1700 plus 1.2 times 1700 is 3740, and the hardest range
    // doubles it to 7480.
    EXPECT_EQ(points->TotalPoints, 2 * (1700 + 2040));
    EXPECT_TRUE(points->isHighScore);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 7480);
    // A cube collected after the total was settled, followed by a second call, must not change it.
    points->SetEnemyBlockPoints();
    points->SetTimeBonusPoints();
    EXPECT_EQ(points->TotalPoints, 7480);

    PointSystemManager* lower = Level("Level1", 0);
    lower->SetTimeBonusPoints();
    EXPECT_FALSE(lower->isHighScore);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 7480);
}

TEST_F(PointSystemTest, WithoutAPlayerTheSavedScoresAreStillReadAndNoLevelBonusIsGiven) {
    PlayerPrefs::SetInt("HighScore", 900);
    PlayerPrefs::SetInt("OverallScore", 40);
    PointSystemManager* points = Level("Level3", 1, false);
    EXPECT_EQ(points->highScore, 900);
    EXPECT_EQ(points->overallScore, 40);
    for (int i = 0; i < 5; ++i) points->SetEnemyBlockPoints();
    points->SetTimeBonusPoints();
    EXPECT_EQ(points->LevelFinishBonus, 0);
    // Five cubes give 50 and a quarter of that is 12.5, cut to 12. The total of 62 stays below the
    // saved 900, so the high score is left alone.
    EXPECT_EQ(points->TotalPoints, 50 + 12);  // medium still adds its quarter
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 900);
}

}  // namespace
