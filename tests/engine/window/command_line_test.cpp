/*
 * Runs the game with window options it can't honour and checks that each run ends with exit code 2
 * and an error that says why.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/files.h"
#include "tests/engine/services/game_process.h"

namespace engine_test {
namespace {

TEST(WindowCommandLineTest, BadWindowOptionsAreRefusedBeforeAnythingOpens) {
    if (!engine::Files::Exists(GameExecutable())) GTEST_SKIP() << "voxel-shooter is not built next to the tests";
    // Each row pairs arguments with a piece of the message they must bring. The rows cover a
    // missing height, a zero width, a height of 99999, options that exclude each other and a
    // screenshot without a run length.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--windowed", "800"}, "--windowed needs WIDTHxHEIGHT"},
        {{"--windowed", "0x600"}, "--windowed needs WIDTHxHEIGHT"},
        {{"--windowed", "800x99999"}, "--windowed needs WIDTHxHEIGHT"},
        {{"--windowed", "800x600", "--fullscreen"}, "not both"},
        {{"--headless", "--fullscreen"}, "--headless opens no window"},
        {{"--headless", "--frames", "1", "--screenshot", "a.png"}, "--headless opens no window"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N or --seconds S"},
    };
    for (const auto& c : cases) {
        // Reads two arguments, so a new row needs at least two.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        auto game = RunGame(c.args, {"DISPLAY"}, 5.0);
        // Stops here if there is no result, since the checks below dereference it.
        ASSERT_TRUE(game);
        EXPECT_EQ(game->exitCode, 2);
        EXPECT_NE(game->errors.find(c.says), std::string::npos) << game->errors;
    }
}

}  // namespace
}  // namespace engine_test
