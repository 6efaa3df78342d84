#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace {

// Looking up the main camera costs the same among a hundred objects or ten thousand.
void BM_MainCameraAmongObjects(benchmark::State& state) {
    engine::Runtime rt;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Block")->AddComponent<engine::MeshRenderer>();
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Camera::main());
}

}  // namespace

BENCHMARK(BM_MainCameraAmongObjects)->Arg(100)->Arg(10000);
