/*
 * Drives a Runtime frame by frame and checks how frame time turns into physics steps, clock values
 * and hook calls. Each test makes its own Runtime first, because the static GameObject and Time
 * calls after it take no runtime argument. Probe behaviours and modules store what they see inside
 * a hook, and the test reads those fields once RunFrames returns. RunFrames advances 1/60 s a
 * frame, which the expected numbers rest on.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/behaviour_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

using namespace engine;

// The expected count is the number of whole 0.02 s steps in the scaled total: 60 frames at scale
// 0.35 give 0.35 s, or 17.5 steps, so 17; the capped 1 s frame gives 0.333 s, or 16.7 steps, so
// 16. Leftover time has to carry over between frames, since one 1/60 s frame is shorter than a
// step.
TEST(Frame, PhysicsStepsPerFrameFollowScaledTimeAndTheCap) {
    struct Case {
        float scale;
        float frame;
        int frames;
        int steps;  // total over all frames
    };
    // 1/60 s frames against 0.02 s steps; a 1 s frame is capped at 1/3 s of scaled time.
    for (Case c : {Case{0.f, 1 / 60.f, 60, 0}, Case{0.35f, 1 / 60.f, 60, 17}, Case{1.f, 1 / 60.f, 60, 50},
                   Case{1.f, 1.f, 1, 16}}) {
        Runtime rt;
        Time::SetTimeScale(c.scale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) {
            rt.Frame(c.frame);
            steps += rt.physicsStepsLastFrame();
        }
        EXPECT_EQ(steps, c.steps) << "scale " << c.scale << " frame " << c.frame;
    }
}

namespace {
class ClockProbe : public Behaviour {
public:
    float fixedDelta = 0, fixedTime = 0, updateDelta = 0;
    void FixedUpdate() override {
        fixedDelta = Time::deltaTime();
        fixedTime = Time::time();
    }
    void Update() override { updateDelta = Time::deltaTime(); }
};
}  // namespace

// Three frames make 0.05 s, room for two whole steps, so the last FixedUpdate sees the fixed clock
// at 0.04 s while Update sees the 1/60 s frame delta.
TEST(Frame, InsideAPhysicsStepDeltaTimeIsTheStepAndTimeTheFixedClock) {
    Runtime rt;
    auto* probe = GameObject::Create("probe")->AddComponent<ClockProbe>();
    rt.RunFrames(3);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe->fixedTime, 0.04f);
    EXPECT_FLOAT_EQ(probe->updateDelta, 1 / 60.f);
    EXPECT_EQ(Time::frameCount(), 3);
}

// Six frames at scale 1 bring both clocks to 0.1 s; six more at scale 0 move only the unscaled
// one, to 0.2 s.
TEST(Frame, TimeStandsStillAtScaleZeroWhileUnscaledTimeRuns) {
    Runtime rt;
    rt.RunFrames(6);
    Time::SetTimeScale(0.f);
    rt.RunFrames(6);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
}

namespace {
class Idle : public Behaviour {};
class Busy : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST(Frame, BehavioursWithoutAnUpdateLeaveTheUpdateList) {
    Runtime rt;
    for (int i = 0; i < 100; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    auto* busy = GameObject::Create("busy")->AddComponent<Busy>();
    rt.RunFrames(3);
    EXPECT_EQ(busy->updates, 3);
    // The disabled frame adds nothing, and enabling must list the behaviour again: 3 + 0 + 1 = 4.
    busy->SetEnabled(false);
    rt.RunFrames(1);
    busy->SetEnabled(true);
    rt.RunFrames(1);
    EXPECT_EQ(busy->updates, 4);
}

namespace {
struct Counter : RuntimeModule {
    int frames = 0;
    void BeginFrame() override { ++frames; }
};
struct Maker : RuntimeModule {
    int frames = 0;
    int order() const override { return 10; }
    void BeginFrame() override {
        ++frames;
        // The first pass creates Counter here, while the modules are being run; later passes get
        // the same one back.
        Runtime::Current().Module<Counter>();
    }
};
}  // namespace

TEST(Frame, AModuleMadeDuringAPassJoinsFromTheNextPass) {
    Runtime rt;
    Maker& maker = rt.Module<Maker>();
    rt.RunFrames(1);
    EXPECT_EQ(maker.frames, 1);
    EXPECT_EQ(rt.Module<Counter>().frames, 0);
    rt.RunFrames(1);
    EXPECT_EQ(maker.frames, 2);
    EXPECT_EQ(rt.Module<Counter>().frames, 1);
}

namespace {
// Overrides that call the base hook, one of them not public.
class CallsBase : public Behaviour {
public:
    int updates = 0, lates = 0, guis = 0;
    void Update() override {
        Behaviour::Update();
        ++updates;
    }
    void OnGUI() override {
        Behaviour::OnGUI();
        ++guis;
    }

protected:
    void LateUpdate() override {
        Behaviour::LateUpdate();
        ++lates;
    }
};
class CallsBaseChild : public CallsBase {};
class IdleBehaviour : public Behaviour {};
}  // namespace

TEST(Frame, HooksAreDecidedFromTheClassSoCallingTheBaseKeepsEveryInstanceListed) {
    static_assert(detail::HooksOf<IdleBehaviour>() == 0);
    static_assert(detail::HooksOf<CallsBase>() == (Behaviour::kUpdate | Behaviour::kLateUpdate | Behaviour::kOnGUI));
    // CallsBaseChild overrides nothing itself, so its mask has to come from the overrides it
    // inherits.
    static_assert(detail::HooksOf<CallsBaseChild>() == detail::HooksOf<CallsBase>());

    Runtime rt;
    auto* first = GameObject::Create("first")->AddComponent<CallsBase>();
    rt.RunFrames(2);
    auto* later = GameObject::Create("later")->AddComponent<CallsBaseChild>();
    rt.RunFrames(3);
    EXPECT_EQ(first->updates, 5);
    EXPECT_EQ(first->lates, 5);
    EXPECT_EQ(first->guis, 5);
    EXPECT_EQ(later->updates, 3);
    EXPECT_EQ(later->lates, 3);
}
