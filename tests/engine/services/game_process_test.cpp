#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine_test
