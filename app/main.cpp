// voxel-shooter: runs the game from content/, in a window or headless.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "engine/content/content.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/services/application.h"
#include "engine/window/window_driver.h"

namespace {

constexpr const char* kUsage =
    "usage: voxel-shooter [--headless] [--scene NAME] [--frames N | --seconds S] [--data-dir DIR] [--content DIR]\n"
    "  --headless     no window: a simulated clock at 60 frames a second (runs 1 second unless told otherwise)\n"
    "  --scene NAME   start in this scene instead of the build list's first one\n"
    "  --frames N     stop after N frames\n"
    "  --seconds S    stop after S seconds of game time\n"
    "  --data-dir DIR keep preferences and saves in DIR (else $VS_DATA_DIR, else the user data folder)\n"
    "  --content DIR  read the game's content from DIR\n";

struct Options {
    bool headless = false;
    std::string scene;
    std::optional<int> frames;
    std::optional<double> seconds;
    engine::RuntimeOptions runtime;
};

// The frame counter is an int, so a larger count would wrap.
std::optional<int> ParseCount(const char* text) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || end == text || *end || v < 0 || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<double> ParseSeconds(const char* text) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    if (errno || end == text || *end || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// False with a message for a bad command line.
bool ParseArgs(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            out.headless = true;
            continue;
        }
        if (arg != "--scene" && arg != "--frames" && arg != "--seconds" && arg != "--data-dir" && arg != "--content") {
            error = "unknown option '" + arg + "'";
            return false;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        if (arg == "--scene") out.scene = value;
        else if (arg == "--data-dir") out.runtime.dataDir = value;
        else if (arg == "--content") out.runtime.contentDir = value;
        else if (arg == "--frames" && !(out.frames = ParseCount(value)))
            error = "--frames needs a whole number from 0 to 2147483647";
        else if (arg == "--seconds" && !(out.seconds = ParseSeconds(value))) error = "--seconds needs a number";
        if (!error.empty()) return false;
    }
    if (out.frames && out.seconds) {
        error = "give --frames or --seconds, not both";
        return false;
    }
    return true;
}

bool Done(const engine::Runtime& rt, const Options& o) {
    if (o.frames) return engine::Time::frameCount() >= *o.frames;
    if (o.seconds) return rt.clock.unscaledTime >= *o.seconds - 1e-9;
    return false;
}

void RunHeadless(engine::Runtime& rt, const Options& o) {
    if (o.frames) rt.RunFrames(*o.frames);
    else rt.RunSeconds(static_cast<float>(o.seconds.value_or(1.0)));
}

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "voxel-shooter: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!ParseArgs(argc, argv, options, error)) {
        std::fputs(kUsage, stderr);
        return Fail(error, 2);
    }
    engine::Runtime rt(options.runtime);
    if (!engine::Content::Install(error)) return Fail("content error: " + error, 1);
    std::string scene = options.scene.empty() ? engine::SceneManager::GetSceneNameByBuildIndex(0) : options.scene;
    engine::SceneManager::LoadScene(scene);
    engine::SceneManager::ProcessPending();
    if (engine::SceneManager::GetActiveScene().name != scene)
        return Fail("content error: scene '" + scene + "' couldn't be loaded", 1);
    if (options.headless) RunHeadless(rt, options);
    else if (!engine::WindowDriver::Run(rt, [&] { return Done(rt, options); }, error)) return Fail(error, 1);
    engine::Application::Quit();
    if (int errors = engine::Content::errorCount())
        return Fail("content error: " + std::to_string(errors) + " scene or template load(s) refused during the run", 1);
    return 0;
}
