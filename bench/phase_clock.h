// Phase clocks for benchmarks of whole engine frames.
//
// The runtime has no phase timer, so a benchmark brackets the phases with its own modules and behaviours:
// modules run by order() and behaviours in scene order, so one that runs first and one that runs last hold a
// phase between them. Counters give each phase in milliseconds per frame and its share of the frame.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_module.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point mark) {
    return std::chrono::duration<double, std::milli>(Clock::now() - mark).count();
}

struct Phases {
    double physics = 0, navigation = 0, animation = 0, behaviours = 0, routines = 0;
    Clock::time_point moduleMark, animationMark, updateMark, routineMark;
};

inline Phases& CurrentPhases() {
    static Phases phases;
    return phases;
}

// Runs before every other module: opens the physics step and the agents' advance.
class OpenPhases : public engine::RuntimeModule {
public:
    int order() const override { return -500; }
    void PhysicsStep(float) override { CurrentPhases().moduleMark = Clock::now(); }
    void Advance(float) override { CurrentPhases().moduleMark = Clock::now(); }
};

// Runs after physics and navigation (order 0), before animation (20): closes what OpenPhases opened and opens
// the animators' turn. Its AfterUpdate is the last one, so the routines' turn starts there.
class ClosePhases : public engine::RuntimeModule {
public:
    int order() const override { return 10; }
    void PhysicsStep(float) override { CurrentPhases().physics += Since(CurrentPhases().moduleMark); }
    void Advance(float) override {
        Phases& p = CurrentPhases();
        p.navigation += Since(p.moduleMark);
        p.animationMark = Clock::now();
    }
    void AfterUpdate() override { CurrentPhases().routineMark = Clock::now(); }
};

// Runs after animation (20), before the render world (30): closes the animators' turn.
class CloseAnimation : public engine::RuntimeModule {
public:
    int order() const override { return 25; }
    void Advance(float) override { CurrentPhases().animation += Since(CurrentPhases().animationMark); }
};

// First in scene order: opens the Update pass. Its LateUpdate, the first one, closes the routines' turn.
class FirstBehaviour : public engine::Behaviour {
protected:
    void Update() override { CurrentPhases().updateMark = Clock::now(); }
    void LateUpdate() override { CurrentPhases().routines += Since(CurrentPhases().routineMark); }
};

// Last in scene order: closes the Update pass.
class LastBehaviour : public engine::Behaviour {
protected:
    void Update() override { CurrentPhases().behaviours += Since(CurrentPhases().updateMark); }
};

// The modules of the phase clocks; the two behaviours are placed by the benchmark.
inline void InstallPhaseModules(engine::Runtime& rt) {
    rt.Module<OpenPhases>();
    rt.Module<ClosePhases>();
    rt.Module<CloseAnimation>();
}

// Frames of 1/60 s until the state is done, with the frame time and every phase as counters; the time of all
// frames in milliseconds, for shares of the benchmark's own.
inline double RunFrames(benchmark::State& state, engine::Runtime& rt) {
    CurrentPhases() = {};
    double frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        rt.Frame(1.f / 60.f);
        frames += Since(start);
    }
    const Phases& p = CurrentPhases();
    const double n = static_cast<double>(state.iterations());
    auto perFrame = [&](double ms) { return benchmark::Counter(ms / n); };
    auto share = [&](double ms) { return benchmark::Counter(100.0 * ms / frames); };
    state.counters["frame_ms"] = perFrame(frames);
    const struct {
        const char* name;
        double ms;
    } phases[] = {{"physics", p.physics}, {"nav", p.navigation}, {"animation", p.animation},
                  {"behaviours", p.behaviours}, {"routines", p.routines}};
    for (const auto& phase : phases) {
        state.counters[std::string(phase.name) + "_ms"] = perFrame(phase.ms);
        state.counters[std::string(phase.name) + "_pct"] = share(phase.ms);
    }
    return frames;
}

}  // namespace bench
