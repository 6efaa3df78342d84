// Frames of a block level drawn at 1280 x 720 by Mesa's software renderer, beside the same level's frames with
// nothing drawn, in one run. Goal: 60 rendered frames a second or better.
//
// The picture goes to an OpenGL context of SDL's offscreen video driver (EGL), so no display is needed; the
// frame ends with glFinish, so the renderer's threads have finished the picture before the clock stops. Wall
// time, because those threads do the drawing.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/world/block_world.h"

namespace {

using engine::Block;
using engine::BlockSurface;
using engine::Color;
using engine::Vector3;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.f / 60.f;
constexpr int kSide = 48;  // ground blocks a side

// A walled yard of grass with dirt paths, stone walls, wooden crates and metal towers: the kinds of block a
// level has, in about the number one has.
void BuildLevel() {
    std::vector<Block> ground, walls, crates, towers;
    for (int x = 0; x < kSide; x += 4)
        for (int z = 0; z < kSide; z += 4) {
            bool path = x % 16 == 0 || z % 16 == 0;
            ground.push_back({Vector3(x + 2.f - kSide / 2, -0.5f, z + 2.f - kSide / 2), Vector3(4, 1, 4), Color::white(),
                              true, path ? BlockSurface::Dirt : BlockSurface::Grass});
        }
    const float half = kSide / 2.f;
    for (float side : {-half, half}) {
        walls.push_back({Vector3(0, 1.5f, side), Vector3(kSide, 3, 1), Color::white(), false, BlockSurface::Stone});
        walls.push_back({Vector3(side, 1.5f, 0), Vector3(1, 3, kSide), Color::white(), false, BlockSurface::Stone});
    }
    for (int i = 0; i < 60; ++i) {
        float x = std::fmod(i * 7.3f, kSide - 6.f) - half + 3.f, z = std::fmod(i * 11.9f, kSide - 6.f) - half + 3.f;
        crates.push_back({Vector3(std::round(x) + 0.5f, 0.5f + (i % 3 == 0), std::round(z) + 0.5f), Vector3(1), Color::white(),
                          true, BlockSurface::Wood});
    }
    for (int i = 0; i < 8; ++i)
        towers.push_back({Vector3(i * 5.f - 17.5f, 2.5f, (i % 2 ? 1.f : -1.f) * 12.f), Vector3(2, 5, 2), Color::white(), false,
                          BlockSurface::Metal});
    for (auto* blocks : {&ground, &walls, &crates, &towers}) {
        auto* world = engine::GameObject::Create("Blocks")->AddComponent<engine::BlockWorld>();
        world->blocks = *blocks;
        world->Rebuild();
    }
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->transform()->SetRotation(engine::QuaternionMath::Euler(50, 30, 0));
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.fog = true;
    settings.fogMode = engine::FogMode::Linear;
    settings.fogStartDistance = 15.f;
    settings.fogEndDistance = 60.f;
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition(Vector3(0, 1.7f, -half + 3.f));
}

// The player looks around the yard, so every frame sees the level from a new angle.
void LookAround(int frame) {
    engine::Transform* eye = engine::Camera::main()->transform();
    eye->SetRotation(engine::QuaternionMath::Euler(5.f, std::sin(frame * 0.02f) * 70.f, 0.f));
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

void BM_LevelFrameSimulated(benchmark::State& state) {
    engine::Runtime rt;
    engine::Screen::SetResolution(kWidth, kHeight);
    BuildLevel();
    rt.RunFrames(2);
    RunFrames(state, rt, [] {});
}

void BM_LevelFrameRendered(benchmark::State& state) {
    Offscreen& gl = Offscreen::Get();
    if (!gl.context) {
        state.SkipWithError((std::string("no offscreen OpenGL 3.3 context: ") + SDL_GetError()).c_str());
        return;
    }
    engine::Runtime rt;
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::GlRenderer& renderer = rt.Module<engine::GlRenderer>();
    BuildLevel();
    rt.RunFrames(2);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    RunFrames(state, rt, [] { glFinish(); });
    renderer.Release();
}

}  // namespace

BENCHMARK(BM_LevelFrameSimulated)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelFrameRendered)->Unit(benchmark::kMillisecond)->UseRealTime();
