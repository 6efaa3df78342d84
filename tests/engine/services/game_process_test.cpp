/*
 * Runs the built game as a child process, with no time limit, and judges it by its exit code, its
 * stderr and the writes to its data folder, skipping when the executable is absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/files.h"
#include "engine/services/preference_store.h"
#include "tests/engine/services/file_write_counter.h"
#include "tests/engine/services/game_process.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

struct GameProcessTest : ::testing::Test {
    void SetUp() override {
        if (!engine::Files::Exists(GameExecutable())) GTEST_SKIP() << "voxel-shooter is not built next to the tests";
    }
};

TEST_F(GameProcessTest, StartUpWritesThePreferenceFileAtMostOnce) {
    TempFolder data;
    // Both runs share one data folder, so the second starts with what the first left there, while
    // the counter is new for each.
    for (const char* run : {"first run", "second run"}) {
        SCOPED_TRACE(run);
        FileWriteCounter writes(data.path(), engine::PreferenceStore::kFileName);
        ASSERT_TRUE(writes.watching());
        auto game = RunGame({"--headless", "--frames", "1", "--data-dir", data.path()});
        ASSERT_TRUE(game);
        EXPECT_EQ(game->exitCode, 0) << game->errors;
        EXPECT_LE(writes.Count(), 1);
    }
}

TEST_F(GameProcessTest, FrameCountsOutsideTheIntegerRangeAreRefused) {
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits, and 4294967297 to 1, so a parser that
    // narrows without a range check would take both.
    for (const char* frames : {"4294967296", "4294967297", "2147483648", "99999999999999999999", "-1", "1.5", ""}) {
        SCOPED_TRACE(frames);
        auto game = RunGame({"--headless", "--frames", frames});
        ASSERT_TRUE(game);
        EXPECT_EQ(game->exitCode, 2);
        EXPECT_NE(game->errors.find("--frames needs a whole number from 0 to 2147483647"), std::string::npos)
            << game->errors;
    }
}

}  // namespace
}  // namespace engine_test
