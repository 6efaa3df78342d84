#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/services/files.h"
#include "tests/engine/services/game_process.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

// Long enough for a slow machine to start, short enough that a game waiting on nothing is caught.
constexpr double kLimitSeconds = 5.0;

TEST(NoDisplayTest, TheGameSaysSoInOneLineNamingHeadlessAndStops) {
    if (!engine::Files::Exists(GameExecutable())) GTEST_SKIP() << "voxel-shooter is not built next to the tests";
    const struct {
        const char* videoDriver;  // what the player's environment names, if anything
        const char* says;
    } cases[] = {
        {"SDL_VIDEODRIVER", "no display"},
        {"SDL_VIDEODRIVER=dummy", "dummy"},
        {"SDL_VIDEODRIVER=offscreen", "offscreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.videoDriver);
        TempFolder data;
        auto game = RunGame({"--data-dir", data.path()}, {"DISPLAY", "WAYLAND_DISPLAY", c.videoDriver}, kLimitSeconds);
        ASSERT_TRUE(game);
        EXPECT_NE(game->exitCode, 0);
        EXPECT_NE(game->exitCode, -1) << "still running after " << kLimitSeconds << " s";
        EXPECT_EQ(std::count(game->errors.begin(), game->errors.end(), '\n'), 1) << game->errors;
        EXPECT_NE(game->errors.find(c.says), std::string::npos) << game->errors;
        EXPECT_NE(game->errors.find("--headless"), std::string::npos) << game->errors;
    }
}

}  // namespace
}  // namespace engine_test
