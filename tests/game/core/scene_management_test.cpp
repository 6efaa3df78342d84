/*
 * Checks how SceneManagement takes a level number from a scene's name and what it reports about
 * the active scene as others are loaded.
 */
#include "game/core/scene_management.h"

#include <gtest/gtest.h>

#include "tests/game/core/core_test_support.h"

namespace {

using game::SceneManagement;

TEST(SceneManagement, LevelNumberIsTheDigitAtTheSixthCharacter) {
    // The character at index 5 alone decides: "Level12" gives 1 and "Stage90" gives 9. A shorter
    // name, or another character there, gives -1. Zero is a valid level, hence the test for >= 0.
    const struct {
        const char* name;
        int level;
    } cases[] = {
        {"Level1", 1}, {"Level6", 6}, {"Level12", 1}, {"Stage90", 9}, {"Tutorial", -1}, {"LevelSelect", -1},
        {"Menu", -1},  {"Level", -1}, {"", -1},        {"Level0", 0}, {"Level-", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneManagement::IsLevelName(c.name), c.level >= 0);
        EXPECT_EQ(SceneManagement::LevelNumber(c.name), c.level);
    }
}

TEST(SceneManagement, AnswersAboutTheActiveScene) {
    engine::Runtime rt;
    game_test::RegisterEmptyScenes();
    game_test::LoadNow(rt, "Level3");
    EXPECT_EQ(SceneManagement::Name(), "Level3");
    EXPECT_EQ(SceneManagement::Index(), 9);
    EXPECT_TRUE(SceneManagement::IsLevel());
    EXPECT_EQ(SceneManagement::LevelIndex(), 3);
    EXPECT_FALSE(SceneManagement::IsTutorial());
    // -1 because Menu is registered but not loaded.
    EXPECT_EQ(SceneManagement::MenuIndex(), -1);
    EXPECT_EQ(SceneManagement::SceneCountInBuildSettings(), 13);

    // An additive load leaves Level3 active, so the name stays while Menu gains an index.
    engine::SceneManager::LoadScene("Menu", engine::LoadSceneMode::Additive);
    rt.RunFrames(1);
    EXPECT_EQ(SceneManagement::MenuIndex(), 1);
    EXPECT_EQ(SceneManagement::Name(), "Level3");

    SceneManagement::Load("Tutorial");
    rt.RunFrames(1);
    EXPECT_TRUE(SceneManagement::IsTutorial());
    EXPECT_FALSE(SceneManagement::IsLevel());
    EXPECT_EQ(SceneManagement::LevelIndex(), -1);
}

}  // namespace
