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
        rt.RunFrames(1);
    }

    static float Whole(float degrees) { return std::fmod(std::round(degrees), 360.f); }
    Vector3 Angles() const {
        const Vector3 e = model->transform()->eulerAngles();
        return Vector3(Whole(e.x), Whole(e.y), Whole(e.z));
    }
};

TEST_F(TiltTest, EachTiltMovesOneDegreePerFrameToItsLimitAndStaysThere) {
    const struct {
        const char* name;
        void (game::VehicleTilt::*start)();
        int axis;
        float first, last;
        bool game::VehicleTilt::*flag;
    } cases[] = {
        {"front", &game::VehicleTilt::StartFrontTilt, 0, 0.f, 20.f, &game::VehicleTilt::frontTilt},
        {"back", &game::VehicleTilt::StartBackTilt, 0, 360.f, 348.f, &game::VehicleTilt::backTilt},
        {"left", &game::VehicleTilt::StartLeftTilt, 2, 0.f, 12.f, &game::VehicleTilt::leftTilt},
        {"right", &game::VehicleTilt::StartRightTilt, 2, 360.f, 348.f, &game::VehicleTilt::rightTilt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->transform()->SetEulerAngles(Vector3(0.f, 90.f, 0.f));
        (tilt->*c.start)();
        EXPECT_TRUE(tilt->*c.flag);
        const float step = c.last > c.first ? 1.f : -1.f;
        const int frames = static_cast<int>(std::abs(c.last - c.first));
        for (int frame = 0; frame <= frames; ++frame) {
            const float expected = std::fmod(c.first + step * static_cast<float>(frame), 360.f);
            ASSERT_EQ(Angles()[c.axis], expected) << "frame " << frame;
            EXPECT_EQ(Angles().y, 90.f) << "the yaw stays";
            rt.RunFrames(1);
        }
        rt.RunFrames(5);
        EXPECT_EQ(Angles()[c.axis], c.last);
        tilt->frontTilt = tilt->backTilt = tilt->leftTilt = tilt->rightTilt = false;
    }
}

TEST_F(TiltTest, LevellingUndoesTheAppliedTiltsOneDegreePerFrame) {
    const struct {
        const char* name;
        void (game::VehicleTilt::*start)();
        int framesToLevel;  // after the step run at the call
    } cases[] = {
        {"front 20 takes 20 steps", &game::VehicleTilt::StartFrontTilt, 19},
        {"back 348 counts up to 360", &game::VehicleTilt::StartBackTilt, 12},
        {"left 12", &game::VehicleTilt::StartLeftTilt, 11},
        {"right 348", &game::VehicleTilt::StartRightTilt, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (tilt->*c.start)();
        rt.RunFrames(30);
        tilt->StopTilts();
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
    tilt->StopTilts();
    rt.RunFrames(10);
    EXPECT_EQ(Angles().x, 20.f) << "a levelling started while paused waits too";
    engine::Time::SetTimeScale(1.f);
    rt.RunFrames(25);
    EXPECT_EQ(Angles().x, 0.f);
}

TEST_F(TiltTest, ALostModelEndsTheTiltQuietly) {
    tilt->StartFrontTilt();
    engine::Object::DestroyImmediate(model);
    rt.RunFrames(3);
    tilt->StopTilts();
    rt.RunFrames(3);
    EXPECT_TRUE(tilt->frontTilt) << "nothing was levelled";
}

}  // namespace
