// Frames of Level 1 drawn at 1280 x 720 by Mesa's software renderer, beside the same level's frames with nothing
// drawn, in one run. Goal: 60 rendered frames a second or better.
//
// The picture goes to an OpenGL context of SDL's offscreen video driver (EGL), so no display is needed; the
// frame ends with glFinish, so the renderer's threads have finished the picture before the clock stops. Wall
// time, because those threads do the drawing.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <stdlib.h>

#include <chrono>
#include <string>

#include "engine/content/content.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/input/screen.h"
#include "engine/render/gl_renderer.h"

namespace {

using engine::Vector2;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.f / 60.f;

// Level 1 as a player meets it: booted through the splash, so the UI and the HUD are there too.
bool LoadLevel1(engine::Runtime& rt, benchmark::State& state) {
    std::string error;
    if (!engine::Content::Install(error)) {
        state.SkipWithError(("content: " + error).c_str());
        return false;
    }
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::SceneManager::LoadScene(0);
    rt.RunFrames(2);
    engine::SceneManager::LoadScene("Level1");
    rt.RunFrames(2);
    if (engine::SceneManager::GetActiveScene().name == "Level1") return true;
    state.SkipWithError("Level1 did not load");
    return false;
}

// The player turns on the spot with the mouse, so every frame sees the level from a new angle.
void LookAround(int frame) { engine::Input::Scripted().MoveMouseBy(Vector2(frame % 240 < 120 ? 6.f : -6.f, 0.f)); }

// Preferences the game writes go to a folder of the run's own.
engine::RuntimeOptions Options() {
    static std::string folder = [] {
        char pattern[] = "/tmp/bench-render-XXXXXX";
        return std::string(mkdtemp(pattern) ? pattern : "/tmp");
    }();
    engine::RuntimeOptions options;
    options.dataDir = folder;
    return options;
}

// One offscreen OpenGL 3.3 context for the whole run.
struct Offscreen {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    Offscreen() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
    }
    static Offscreen& Get() {
        static Offscreen offscreen;
        return offscreen;
    }
};

void Report(benchmark::State& state, double seconds) {
    state.counters["frames_per_second"] = static_cast<double>(state.iterations()) / seconds;
    state.counters["ms_per_frame"] = seconds * 1000.0 / static_cast<double>(state.iterations());
}

template <class Step>
void RunFrames(benchmark::State& state, engine::Runtime& rt, Step afterFrame) {
    int frame = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        LookAround(frame++);
        rt.Frame(kFrame);
        afterFrame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, seconds);
}

void BM_Level1FrameSimulated(benchmark::State& state) {
    engine::Runtime rt(Options());
    if (LoadLevel1(rt, state)) RunFrames(state, rt, [] {});
}

void BM_Level1FrameRendered(benchmark::State& state) {
    Offscreen& gl = Offscreen::Get();
    if (!gl.context) {
        state.SkipWithError((std::string("no offscreen OpenGL 3.3 context: ") + SDL_GetError()).c_str());
        return;
    }
    engine::Runtime rt(Options());
    engine::GlRenderer& renderer = rt.Module<engine::GlRenderer>();
    if (LoadLevel1(rt, state)) {
        state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        RunFrames(state, rt, [] { glFinish(); });
    }
    renderer.Release();
}

}  // namespace

BENCHMARK(BM_Level1FrameSimulated)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Level1FrameRendered)->Unit(benchmark::kMillisecond)->UseRealTime();
