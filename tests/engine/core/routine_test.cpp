/*
 * Checks when coroutine routines owned by a behaviour start, resume and end. Stepper's routines
 * push a text entry around each co_await, so the list shows how far each one got after a given
 * number of frames. StartRoutine runs a routine up to its first wait, and later frames carry it
 * on. Tests count exact entries with Count or compare the whole list.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

using namespace engine;

namespace {

// Counts the steps of its routines so tests can see when each resumes.
class Stepper : public Behaviour {
public:
    std::vector<std::string> steps;

    // The tag is taken by value because the coroutine reads it again after the wait, when the
    // caller's temporary string is long gone.
    Routine Waits(std::string tag, float seconds, bool realtime) {
        steps.push_back(tag + ":begin");
        if (realtime) co_await WaitForSecondsRealtime{seconds};
        else co_await WaitForSeconds{seconds};
        steps.push_back(tag + ":end");
    }
    Routine Frames(std::string tag, int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back(tag + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Routine Inner() {
        steps.push_back("inner:begin");
        co_await NextFrame{};
        steps.push_back("inner:end");
    }
    Routine Outer() {
        co_await Inner();
        steps.push_back("outer:after");
    }
    Routine AtEndOfFrame(int count) {
        for (int i = 0; i < count; ++i) {
            // The wait comes before the entry, so the number recorded is that of the frame whose
            // end resumed the routine.
            co_await EndOfFrame{};
            steps.push_back("eof@" + std::to_string(Time::frameCount()));
        }
    }
    Routine DeactivateSelf() {
        steps.push_back("before");
        gameObject()->SetActive(false);
        steps.push_back("same step");
        co_await NextFrame{};
        steps.push_back("never");
    }
};

Stepper* MakeStepper() { return GameObject::Create("stepper")->AddComponent<Stepper>(); }

// Matches whole entries only, so "a2" does not count "a20".
int Count(const Stepper* s, const std::string& step) {
    return static_cast<int>(std::count(s->steps.begin(), s->steps.end(), step));
}

}  // namespace

TEST(Routines, FirstStepRunsInsideStartRoutine) {
    Runtime rt;
    Stepper* s = MakeStepper();
    s->StartRoutine("F", s->Frames("f", 3));
    EXPECT_EQ(s->steps, (std::vector<std::string>{"f0"}));
    rt.RunFrames(1);
    EXPECT_EQ(s->steps.back(), "f1");
}

// One second at scale 0 ends the 0.5 s realtime wait but uses up none of the scaled one, which
// still needs 0.5 s once the scale is back at 1.
TEST(Routines, ScaledWaitsHoldAtTimeScaleZeroWhileRealtimeWaitsEnd) {
    Runtime rt;
    Stepper* s = MakeStepper();
    Time::SetTimeScale(0.f);
    s->StartRoutine("S", s->Waits("scaled", 0.5f, false));
    s->StartRoutine("R", s->Waits("real", 0.5f, true));
    rt.RunSeconds(1.f);
    EXPECT_EQ(Count(s, "real:end"), 1);
    EXPECT_EQ(Count(s, "scaled:end"), 0);
    Time::SetTimeScale(1.f);
    rt.RunSeconds(0.55f);
    EXPECT_EQ(Count(s, "scaled:end"), 1);
}

TEST(Routines, WaitResumesOnFirstFrameAtOrPastItsLength) {
    struct Case {
        float wait;
        int frames;  // frames after the start at which it ends
    };
    // At 60 frames a second 0.1 s is exactly 6 frames, while 0.105 s is 6.3 and so ends on the
    // 7th. Zero and negative waits still cost one frame and must not end inside StartRoutine.
    for (Case c : {Case{0.f, 1}, Case{-1.f, 1}, Case{0.1f, 6}, Case{0.105f, 7}}) {
        Runtime rt;
        Stepper* s = MakeStepper();
        s->StartRoutine("W", s->Waits("w", c.wait, false));
        rt.RunFrames(c.frames - 1);
        EXPECT_EQ(Count(s, "w:end"), 0) << c.wait;
        rt.RunFrames(1);
        EXPECT_EQ(Count(s, "w:end"), 1) << c.wait;
    }
}

TEST(Routines, StopByNameEndsEveryParallelInstanceOfThatNameOnly) {
    Runtime rt;
    Stepper* s = MakeStepper();
    s->StartRoutine("A", s->Frames("a", 10));
    s->StartRoutine("A", s->Frames("b", 10));
    s->StartRoutine("C", s->Frames("c", 10));
    // After this frame each routine has logged 0 and 1. Two more frames take C to "c3", while the
    // two stopped routines must never log their 2.
    rt.RunFrames(1);
    s->StopRoutine("A");
    rt.RunFrames(2);
    EXPECT_EQ(Count(s, "a2"), 0);
    EXPECT_EQ(Count(s, "b2"), 0);
    EXPECT_EQ(Count(s, "c3"), 1);
}

TEST(Routines, DeactivationEndsRoutinesForGoodButDisablingDoesNot) {
    Runtime rt;
    Stepper* s = MakeStepper();
    s->StartRoutine("F", s->Frames("f", 10));
    s->SetEnabled(false);
    rt.RunFrames(1);
    EXPECT_EQ(Count(s, "f1"), 1);
    s->gameObject()->SetActive(false);
    rt.RunFrames(1);
    // Switching the object back on must not revive the routine, so "f2" stays absent for good.
    s->gameObject()->SetActive(true);
    rt.RunFrames(3);
    EXPECT_EQ(Count(s, "f2"), 0);
}

TEST(Routines, RoutineDeactivatingItsObjectFinishesItsStepThenEnds) {
    Runtime rt;
    Stepper* s = MakeStepper();
    s->StartRoutine("D", s->DeactivateSelf());
    // The routine has already switched its object off inside StartRoutine. Its current step still
    // runs up to the co_await, and activating again does not bring back the rest.
    s->gameObject()->SetActive(true);
    rt.RunFrames(3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"before", "same step"}));
}

TEST(Routines, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    Runtime rt;
    Stepper* s = MakeStepper();
    s->gameObject()->SetActive(false);
    LogCapture log;
    EXPECT_FALSE(s->StartRoutine("F", s->Frames("f", 2)).running());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // The empty list shows that the refused routine did not run even its first step, and that
    // calling Frames alone runs none of its body.
    EXPECT_TRUE(s->steps.empty());
}

TEST(Routines, AwaitingAnotherRoutineResumesAfterItsEnd) {
    Runtime rt;
    Stepper* s = MakeStepper();
    RoutineHandle h = s->StartRoutine("O", s->Outer());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"inner:begin"}));
    rt.RunFrames(1);
    // Outer goes on in the same frame in which Inner ends; awaiting another routine costs no extra
    // frame.
    EXPECT_EQ(s->steps, (std::vector<std::string>{"inner:begin", "inner:end", "outer:after"}));
    EXPECT_FALSE(h.running());
}

TEST(Routines, EndOfFrameResumesEveryFrameEvenAtTimeScaleZero) {
    Runtime rt;
    Stepper* s = MakeStepper();
    Time::SetTimeScale(0.f);
    s->StartRoutine("E", s->AtEndOfFrame(3));
    rt.RunFrames(3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"eof@1", "eof@2", "eof@3"}));
}

TEST(Routines, DestroyingTheOwnerDropsItsRoutines) {
    Runtime rt;
    Stepper* s = MakeStepper();
    RoutineHandle h = s->StartRoutine("F", s->Frames("f", 10));
    Object::Destroy(s->gameObject());
    rt.RunFrames(2);
    // The handle outlives both owner and routine, and must then report that nothing is running.
    EXPECT_FALSE(h.running());
    EXPECT_EQ(rt.routines().count(), 0u);
}
