/*
 * Drives a VehicleTilt through the engine's frame loop and compares the model's angles, rounded to
 * whole degrees, with the expected number of one-degree steps. The fixture keeps the rotating
 * model as a child of the vehicle that carries the component, and the small Tilt records let one
 * loop body check four directions. Tests start tilts, advance frames through the runtime, then
 * read the angles and the public flags. Pitch and roll move while the yaw of 90 has to survive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/vehicles/vehicle_tilt.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// One tilt: how it starts and the flag it sets.
struct Tilt {
    // Plain function pointers are enough because the lambdas below capture nothing, and this keeps
    // the records constexpr.
    void (*start)(game::VehicleTilt&);
    bool (*applied)(const game::VehicleTilt&);
};
constexpr Tilt kFront{[](game::VehicleTilt& t) { t.StartFrontTilt(); },
                      [](const game::VehicleTilt& t) { return t.frontTilt; }};
constexpr Tilt kBack{[](game::VehicleTilt& t) { t.StartBackTilt(); },
                     [](const game::VehicleTilt& t) { return t.backTilt; }};
constexpr Tilt kLeft{[](game::VehicleTilt& t) { t.StartLeftTilt(); },
                     [](const game::VehicleTilt& t) { return t.leftTilt; }};
constexpr Tilt kRight{[](game::VehicleTilt& t) { t.StartRightTilt(); },
                      [](const game::VehicleTilt& t) { return t.rightTilt; }};

// A vehicle with the helicopter's angles whose model is a child turned to a yaw of 90.
struct TiltTest : ::testing::Test {
    engine::Runtime rt;
    GameObject* model = nullptr;
    game::VehicleTilt* tilt = nullptr;

    TiltTest() {
        GameObject* vehicle = GameObject::Create("Vehicle");
        model = GameObject::Create("Model", vehicle->transform());
        model->transform()->SetEulerAngles(Vector3(0.f, 90.f, 0.f));
        tilt = vehicle->AddComponent<game::VehicleTilt>();
        tilt->helicopterTransform = model->transform();
        tilt->frontTiltDegrees = 20.f;
        tilt->backTiltDegrees = 12.f;
        tilt->sidesTiltDegrees = 12.f;
        // The model and the limits are assigned before this first frame, so whatever the component
        // does on start-up already sees them.
        rt.RunFrames(1);
    }

    // Rounding absorbs the small float error of reading angles back from a rotation. The fmod then
    // folds a rounded 360 to 0, so 359.8 and 0.2 both read as 0.
    static float Whole(float degrees) { return std::fmod(std::round(degrees), 360.f); }
    Vector3 Angles() const {
        const Vector3 e = model->transform()->eulerAngles();
        return Vector3(Whole(e.x), Whole(e.y), Whole(e.z));
    }
};

TEST_F(TiltTest, EachTiltMovesOneDegreePerFrameToItsLimitAndStaysThere) {
    const struct {
        const char* name;
        Tilt tilt;
        int axis;
        // Angles at frame 0 and at the limit. Angles read back as 0 to 360, so a tilt to the
        // negative side counts down from 360: 12 degrees back is 348.
        float first, last;
    } cases[] = {
        {"front", kFront, 0, 0.f, 20.f},
        {"back", kBack, 0, 360.f, 348.f},
        {"left", kLeft, 2, 0.f, 12.f},
        {"right", kRight, 2, 360.f, 348.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->transform()->SetEulerAngles(Vector3(0.f, 90.f, 0.f));
        c.tilt.start(*tilt);
        EXPECT_TRUE(c.tilt.applied(*tilt));
        const float step = c.last > c.first ? 1.f : -1.f;
        const int frames = static_cast<int>(std::abs(c.last - c.first));
        // The check comes before the frame runs, so frame 0 sees the level model. For the right
        // tilt the expected values are 360 folded to 0, then 359, down to 348 at frame 12.
        for (int frame = 0; frame <= frames; ++frame) {
            const float expected = std::fmod(c.first + step * static_cast<float>(frame), 360.f);
            ASSERT_EQ(Angles()[c.axis], expected) << "frame " << frame;
            EXPECT_EQ(Angles().y, 90.f) << "the yaw stays";
            rt.RunFrames(1);
        }
        rt.RunFrames(5);
        EXPECT_EQ(Angles()[c.axis], c.last);
        // Clearing the flags by hand, not through StopTilts, keeps a levelling from running into
        // the next case.
        tilt->frontTilt = tilt->backTilt = tilt->leftTilt = tilt->rightTilt = false;
    }
}

TEST_F(TiltTest, LevellingUndoesTheAppliedTiltsOneDegreePerFrame) {
    const struct {
        const char* name;
        Tilt tilt;
        int framesToLevel;  // after the step run at the call
    } cases[] = {
        {"front 20 takes 20 steps", kFront, 19},
        {"back 348 counts up to 360", kBack, 12},
        {"left 12", kLeft, 11},
        {"right 348", kRight, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.tilt.start(*tilt);
        rt.RunFrames(30);
        tilt->StopTilts();
        // One frame short of level at least one flag must still be set; the next frame brings the
        // exact rest pose and clears them.
        rt.RunFrames(c.framesToLevel - 1);
        EXPECT_TRUE(tilt->frontTilt || tilt->backTilt || tilt->leftTilt || tilt->rightTilt)
            << "not level one frame early";
        rt.RunFrames(1);
        EXPECT_EQ(Angles(), Vector3(0.f, 90.f, 0.f));
        EXPECT_FALSE(tilt->frontTilt || tilt->backTilt || tilt->leftTilt || tilt->rightTilt);
    }
}

TEST_F(TiltTest, FrontAndSideTiltLevelTogether) {
    tilt->StartFrontTilt();
    tilt->StartLeftTilt();
    rt.RunFrames(30);
    EXPECT_EQ(Angles(), Vector3(20.f, 90.f, 12.f));
    tilt->StopTilts();
    rt.RunFrames(10);
    // StopTilts takes one step itself and ten frames follow, so both axes lose 11 degrees: 20
    // becomes 9 and 12 becomes 1. The side then has to stop at 0 while the front goes on.
    EXPECT_EQ(Angles(), Vector3(9.f, 90.f, 1.f));
    rt.RunFrames(9);
    EXPECT_EQ(Angles(), Vector3(0.f, 90.f, 0.f));
    EXPECT_FALSE(tilt->frontTilt || tilt->leftTilt);
}

TEST_F(TiltTest, StepsWaitWhileTheTimeScaleIsZero) {
    tilt->StartFrontTilt();
    rt.RunFrames(5);
    engine::Time::SetTimeScale(0.f);
    rt.RunFrames(10);
    EXPECT_EQ(Angles().x, 5.f);
    engine::Time::SetTimeScale(1.f);
    rt.RunFrames(30);
    ASSERT_EQ(Angles().x, 20.f);
    engine::Time::SetTimeScale(0.f);
    // At time scale zero even the step normally taken inside this call must wait, so the angle
    // stays at 20.
    tilt->StopTilts();
    rt.RunFrames(10);
    EXPECT_EQ(Angles().x, 20.f) << "a levelling started while paused waits too";
    engine::Time::SetTimeScale(1.f);
    rt.RunFrames(25);
    EXPECT_EQ(Angles().x, 0.f);
}

TEST_F(TiltTest, ALostModelEndsTheTiltQuietly) {
    tilt->StartFrontTilt();
    // The model goes at once, in the middle of a tilt, so the following steps and the StopTilts
    // call have no transform to turn.
    engine::Object::DestroyImmediate(model);
    rt.RunFrames(3);
    tilt->StopTilts();
    rt.RunFrames(3);
    EXPECT_TRUE(tilt->frontTilt) << "nothing was levelled";
}

}  // namespace
