// Navigation costs against the frame budget: building the mesh of a 64 x 64 block level, and one frame of
// the crowd as it grows from 10 to 500 agents, walking between random points or chasing one moving target
// that every agent is given again each frame, as enemies do with the player.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"

namespace {

using engine::Vector3;

constexpr int kSide = 64;

// Floor blocks plus two-high walls every eight blocks, each with a three-block doorway, and scattered pillars.
engine::NavMeshSource* MakeBlockLevel() {
    auto* source = engine::GameObject::Create("Level")->AddComponent<engine::NavMeshSource>();
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) {
            source->blocks.push_back({Vector3(x + 0.5f, -0.5f, z + 0.5f), Vector3(1.f), true});
            const bool wall = x % 8 == 4 && (z % 16) > 2;
            const bool pillar = x % 8 == 0 && z % 6 == 3;
            if (wall || pillar)
                source->blocks.push_back({Vector3(x + 0.5f, 1.f, z + 0.5f), Vector3(1.f, 2.f, 1.f), true});
        }
    }
    return source;
}

Vector3 RandomFloorPoint() {
    return Vector3(engine::Random::Range(1.f, kSide - 1.f), 0.f, engine::Random::Range(1.f, kSide - 1.f));
}

void BM_BuildBlockLevel64(benchmark::State& state) {
    engine::Runtime rt;
    MakeBlockLevel();
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::BuildFromScene());
}
BENCHMARK(BM_BuildBlockLevel64)->Unit(benchmark::kMillisecond);

std::vector<engine::NavMeshAgent*> SpawnAgents(int count) {
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Agent");
        go->transform()->SetPosition(RandomFloorPoint());
        agents.push_back(go->AddComponent<engine::NavMeshAgent>());
        agents.back()->SetDestination(RandomFloorPoint());
    }
    return agents;
}

void BM_CrowdFrame(benchmark::State& state) {
    engine::Runtime rt;
    MakeBlockLevel();
    std::vector<engine::NavMeshAgent*> agents = SpawnAgents(static_cast<int>(state.range(0)));
    rt.RunFrames(10);
    // Includes what the game's AI does each frame: polling the remaining distance and retargeting.
    for (auto _ : state) {
        for (engine::NavMeshAgent* a : agents)
            if (!a->pathPending() && a->remainingDistance() < 0.5f) a->SetDestination(RandomFloorPoint());
        rt.Frame(1.f / 60.f);
    }
}
BENCHMARK(BM_CrowdFrame)->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// The target walks a circle through the middle of the level at running speed.
void BM_CrowdChaseFrame(benchmark::State& state) {
    engine::Runtime rt;
    MakeBlockLevel();
    std::vector<engine::NavMeshAgent*> agents = SpawnAgents(static_cast<int>(state.range(0)));
    float angle = 0.f;
    auto target = [&] { return Vector3(kSide / 2 + 10.f * std::cos(angle), 0.f, kSide / 2 + 10.f * std::sin(angle)); };
    auto frame = [&] {
        angle += 0.4f / 60.f;
        for (engine::NavMeshAgent* a : agents) a->SetDestination(target());
        rt.Frame(1.f / 60.f);
    };
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_CrowdChaseFrame)->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
