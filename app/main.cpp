// voxel-shooter: runs the game from content/, in a window or headless.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "app/mouse_capture.h"
#include "engine/content/content.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/services/application.h"
#include "engine/window/window_driver.h"

namespace {

// Goes to stdout for --help and to stderr for a bad command line. The limits and defaults are
// typed in by hand, so a change such as the one-second default in RunHeadless has to be made here
// too.
constexpr const char* kUsage =
    "usage: voxel-shooter [--headless | --windowed WxH | --fullscreen] [--scene NAME] [--frames N | --seconds S]\n"
    "                     [--screenshot PATH] [--data-dir DIR] [--content DIR]\n"
    "  --headless        no window: a simulated clock at 60 frames a second (runs 1 second unless told otherwise)\n"
    "  --windowed WxH    a window of this many pixels (default 1280x720)\n"
    "  --fullscreen      fill the screen at the desktop's resolution\n"
    "  --scene NAME      start in this scene instead of the build list's first one\n"
    "  --frames N        stop after N frames\n"
    "  --seconds S       stop after S seconds of game time\n"
    "  --screenshot PATH with --frames or --seconds: write the last frame as a PNG, then stop\n"
    "  --data-dir DIR    keep preferences and saves in DIR (else $VS_DATA_DIR, else the user data folder)\n"
    "  --content DIR     read the game's content from DIR\n";

// An empty optional means the option wasn't given, which differs from 0: --frames 0 is a valid
// limit. The windowed flag is kept just so that Conflict can spot a clash; the size itself goes
// into window.
struct Options {
    bool headless = false;
    std::string scene;
    std::optional<int> frames;
    std::optional<double> seconds;
    bool windowed = false;
    engine::WindowOptions window;
    engine::RuntimeOptions runtime;
};

// The frame counter is an int, so a larger count would wrap.
std::optional<int> ParseCount(const char* text) {
    char* end = nullptr;
    // strtol sets errno on overflow but doesn't reset it on success, so a stale value would refuse
    // a good number.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // Empty text leaves end at text, and "12x" leaves it at the x; both are refused. The upper
    // limit matters where long is wider than int.
    if (errno || end == text || *end || v < 0 || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<double> ParseSeconds(const char* text) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    // strtod also reads "inf" and "nan". NaN would pass the v < 0 test, so isfinite has to catch
    // it.
    if (errno || end == text || *end || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// "WIDTHxHEIGHT", each side from 1 to 16384 pixels.
bool ParseSize(const std::string& text, engine::WindowOptions& out) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
    // which ParseCount refuses. The output is written after both sides pass, so a bad size leaves
    // it untouched.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    std::optional<int> w = ParseCount(text.substr(0, x).c_str()), h = ParseCount(text.substr(x + 1).c_str());
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return false;
    out.width = *w;
    out.height = *h;
    return true;
}

// The pairs of options that can't go together, and the screenshot's need of a frame count.
std::string Conflict(const Options& o) {
    // The first clash found is the one reported; an empty string means the options fit together.
    if (o.frames && o.seconds) return "give --frames or --seconds, not both";
    if (o.windowed && o.window.fullscreen) return "give --windowed or --fullscreen, not both";
    if (o.headless && (o.windowed || o.window.fullscreen || !o.window.screenshot.empty()))
        return "--headless opens no window: --windowed, --fullscreen and --screenshot need one";
    if (!o.window.screenshot.empty() && !o.frames && !o.seconds) return "--screenshot needs --frames N or --seconds S";
    return {};
}

// False with a message for a bad command line.
bool ParseArgs(int argc, char** argv, Options& out, std::string& error) {
    // Expects error to be empty on entry, because the check after each value takes any text in it
    // as a failure. When an option is repeated, the later value replaces the earlier one.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless" || arg == "--fullscreen") {
            (arg == "--headless" ? out.headless : out.window.fullscreen) = true;
            continue;
        }
        // Names are checked before the value is looked for, so a misspelt last option is reported
        // as unknown and not as lacking a value.
        if (arg != "--scene" && arg != "--frames" && arg != "--seconds" && arg != "--data-dir" && arg != "--content" &&
            arg != "--windowed" && arg != "--screenshot") {
            error = "unknown option '" + arg + "'";
            return false;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        // The last three branches store the parsed value inside their condition and are entered
        // when parsing fails. On success the condition is false, and the remaining tests fall
        // through because the name doesn't match.
        if (arg == "--scene") out.scene = value;
        else if (arg == "--data-dir") out.runtime.dataDir = value;
        else if (arg == "--content") out.runtime.contentDir = value;
        else if (arg == "--screenshot") out.window.screenshot = value;
        else if (arg == "--windowed" && !(out.windowed = ParseSize(value, out.window)))
            error = "--windowed needs WIDTHxHEIGHT, each from 1 to 16384, such as 1280x720";
        else if (arg == "--frames" && !(out.frames = ParseCount(value)))
            error = "--frames needs a whole number from 0 to 2147483647";
        else if (arg == "--seconds" && !(out.seconds = ParseSeconds(value))) error = "--seconds needs a number";
        if (!error.empty()) return false;
    }
    error = Conflict(out);
    return error.empty();
}

// Asked by the window driver through the callback in main. With neither limit set it stays false,
// so the run isn't ended from here. The 1e-9 slack keeps a sum of frame times that rounding leaves
// just under S from costing one more frame.
bool Done(const engine::Runtime& rt, const Options& o) {
    if (o.frames) return engine::Time::frameCount() >= *o.frames;
    if (o.seconds) return rt.clock.unscaledTime >= *o.seconds - 1e-9;
    return false;
}

// Doesn't consult Done: the runtime is told the length up front. Without a limit it runs one
// second, so a headless run can't go on forever.
void RunHeadless(engine::Runtime& rt, const Options& o) {
    if (o.frames) rt.RunFrames(*o.frames);
    else rt.RunSeconds(static_cast<float>(o.seconds.value_or(1.0)));
}

// Hands the code back so that main can print and return in one statement: 2 for a bad command
// line, 1 for a failure after that.
int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "voxel-shooter: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    // Recognised only as the sole argument; next to others, --help reaches ParseArgs and is
    // refused as unknown.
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
    // Every run boots through the first scene: it holds what the game keeps across scenes (the registry, the UI).
    std::string first = engine::SceneManager::GetSceneNameByBuildIndex(0);
    // Without --scene both names are equal, and the second load below is skipped.
    std::string scene = options.scene.empty() ? first : options.scene;
    engine::SceneManager::LoadScene(first);
    engine::SceneManager::ProcessPending();
    if (scene != first) {
        rt.RunFrames(2);  // the boot objects start before the scene asked for replaces the first
        engine::SceneManager::LoadScene(scene);
        engine::SceneManager::ProcessPending();
    }
    // Checks the outcome by name, which covers the boot scene as well as one asked for with
    // --scene.
    if (engine::SceneManager::GetActiveScene().name != scene)
        return Fail("content error: scene '" + scene + "' couldn't be loaded", 1);
    if (options.headless) {
        RunHeadless(rt, options);
    } else {
        rt.Module<app::MouseCapture>();  // the pointer rule matters only where there is a pointer
        if (!engine::WindowDriver::Run(rt, options.window, [&] { return Done(rt, options); }, error))
            return Fail(error, 1);
    }
    engine::Application::Quit();
    // A run that reached its end still exits with 1 if a load was refused on the way, so a script
    // can tell from the exit code.
    if (int errors = engine::Content::errorCount())
        return Fail("content error: " + std::to_string(errors) + " scene or template load(s) refused during the run", 1);
    return 0;
}
