/*
 * Times whole 1/60 s frames over many objects that each carry one behaviour, either empty or
 * rotating its transform, to show what an Update costs.
 */
#include <benchmark/benchmark.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace {

class Idle : public engine::Behaviour {};

class Spinner : public engine::Behaviour {
public:
    void Update() override { transform()->Rotate({0.f, 90.f * engine::Time::deltaTime(), 0.f}); }
};

template <class T>
void FrameCost(benchmark::State& state) {
    engine::Runtime rt;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("b")->AddComponent<T>();
    // Untimed frames first, so start-up work stays out of the measurement.
    rt.RunFrames(2);
    for (auto _ : state) rt.Frame(1.f / 60.f);
    // Counts objects rather than frames, so runs with different object counts compare.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameWithIdleBehaviours(benchmark::State& state) { FrameCost<Idle>(state); }
void BM_FrameWithUpdatingBehaviours(benchmark::State& state) { FrameCost<Spinner>(state); }

}  // namespace

BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000);
BENCHMARK(BM_FrameWithUpdatingBehaviours)->Arg(1000);
