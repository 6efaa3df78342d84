// One whole engine frame of a level as the game plays it: 4 896 blocks, a player on a character controller
// running laps, 20 agents that re-target the player and cast a ray at it every frame, 3 crates and 50 routines
// waiting on timers. Budget: 0.5 ms a frame on one core. The phases are timed as phase_clock.h says.
#include <benchmark/benchmark.h>

#include <set>
#include <tuple>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/block_world.h"
#include "phase_clock.h"

namespace {

using bench::Clock;
using bench::Since;
using engine::Vector3;

constexpr int kSide = 64;
constexpr size_t kBlocks = 4896;
constexpr int kAgents = 20;
constexpr int kCrates = 3;
constexpr int kWaiters = 50;

double g_retarget = 0;  // milliseconds in SetDestination

// ---- the level ----

// A 64 x 64 floor, seven walls two blocks high with three-block doorways, and rows of one-block steps.
std::vector<engine::Block> LevelBlocks() {
    std::vector<engine::Block> blocks;
    std::set<std::tuple<int, int, int>> taken;
    auto add = [&](int x, int y, int z) {
        if (blocks.size() < kBlocks && taken.insert({x, y, z}).second)
            blocks.push_back({Vector3(x + 0.5f, y + 0.5f, z + 0.5f), Vector3(1.f)});
    };
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z) add(x, -1, z);
    for (int x = 4; x < 56; x += 8)
        for (int z = 0; z < kSide; ++z)
            if (z % 16 < 6 || z % 16 > 8)
                for (int y = 0; y < 2; ++y) add(x, y, z);
    for (int z = 20; blocks.size() < kBlocks; z += 8)
        for (int x = 0; x < kSide; x += 4) add(x, 0, z % kSide);
    return blocks;
}

// Runs up and down one room, in a lane the steps leave free.
class PlayerRunner : public engine::Behaviour {
public:
    engine::CharacterController* controller = nullptr;

protected:
    void Update() override {
        const float z = transform()->position().z;
        if (z > 56.f) heading_ = -1.f;
        if (z < 8.f) heading_ = 1.f;
        controller->SimpleMove(Vector3(0.f, 0.f, 4.f * heading_));
    }

private:
    float heading_ = 1.f;
};

// What an enemy does every frame: set the player as destination, look at the player along a ray.
class Chaser : public engine::Behaviour {
public:
    engine::NavMeshAgent* agent = nullptr;
    engine::Transform* player = nullptr;

protected:
    void Update() override {
        const Vector3 target = player->position();
        const Clock::time_point start = Clock::now();
        agent->SetDestination(target);
        g_retarget += Since(start);
        const Vector3 eye = transform()->position() + Vector3(0.f, 1.5f, 0.f);
        engine::RaycastHit hit;
        engine::Physics::Raycast(eye, engine::VectorMath::Normalize(target - eye), hit, 60.f);
    }
};

// A routine that only waits, as pickups and spawners do.
class Waiter : public engine::Behaviour {
public:
    float period = 1.f;

protected:
    void Start() override { StartRoutine("Wait", Wait()); }

private:
    engine::Routine Wait() {
        while (true) co_await engine::WaitForSeconds{period};
    }
};

struct Level {
    Level() {
        bench::InstallPhaseModules(rt);
        engine::GameObject::Create("Phases")->AddComponent<bench::FirstBehaviour>();
        auto* world = engine::GameObject::Create("Level")->AddComponent<engine::BlockWorld>();
        world->blocks = LevelBlocks();
        world->Rebuild();
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->transform()->SetPosition(Vector3(18.5f, 1.1f, 10.f));
        auto* runner = player->AddComponent<PlayerRunner>();
        runner->controller = player->AddComponent<engine::CharacterController>();
        for (int i = 0; i < kAgents; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Soldier");
            go->transform()->SetPosition(Vector3(2.5f + 12.f * (i % 5), 0.f, 6.f + 14.f * (i / 5)));
            auto* chaser = go->AddComponent<Chaser>();
            chaser->agent = go->AddComponent<engine::NavMeshAgent>();
            chaser->player = player->transform();
        }
        for (int i = 0; i < kCrates; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Crate");
            go->transform()->SetPosition(Vector3(38.5f + 1.5f * i, 0.6f, 30.f));
            go->AddComponent<engine::BoxCollider>();
            go->AddComponent<engine::Rigidbody>()->mass = 10.f;
        }
        for (int i = 0; i < kWaiters; ++i)
            engine::GameObject::Create("Pickup")->AddComponent<Waiter>()->period = 0.5f + 0.05f * i;
        engine::GameObject::Create("Phases")->AddComponent<bench::LastBehaviour>();
        rt.RunFrames(120);  // everyone under way
    }
    engine::Runtime rt;
};

void BM_LevelFrame(benchmark::State& state) {
    Level level;
    if (LevelBlocks().size() != kBlocks) state.SkipWithError("the level does not have 4 896 blocks");
    g_retarget = 0;
    const double frames = bench::RunFrames(state, level.rt);
    // Part of the behaviours: the SetDestination calls alone.
    state.counters["retarget_pct"] = benchmark::Counter(100.0 * g_retarget / frames);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
