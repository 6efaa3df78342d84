#include "game/vehicles/flying_object_animations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "tests/game/vehicles/flying_drone_world.h"

namespace {

using namespace flying_test;

// A model angle as the tilts write it: whole degrees in [0, 360).
float Whole(float degrees) { return std::fmod(std::round(degrees) + 360.f, 360.f); }

struct Tilted : DroneWorld {
    engine::Transform* model() const { return animations->helicopterTransform.get(); }
    float Pitch() const { return Whole(model()->eulerAngles().x); }
    float Roll() const { return Whole(model()->eulerAngles().z); }
};

// Each request flag is taken on the next frame and starts its tilt: one degree a frame on its axis and side.
TEST(FlyingObjectAnimations, EachRequestFlagStartsItsTiltOnce) {
    const struct {
        const char* what;
        bool game::FlyingObjectAnimations::*flag;
        std::function<float(const Tilted&)> angle;
        float afterThreeFrames;
    } cases[] = {
        {"front", &game::FlyingObjectAnimations::startFrontTilt, &Tilted::Pitch, 3.f},
        {"back", &game::FlyingObjectAnimations::startBackTilt, &Tilted::Pitch, 357.f},
        {"left", &game::FlyingObjectAnimations::startLeftTilt, &Tilted::Roll, 3.f},
        {"right", &game::FlyingObjectAnimations::startRightTilt, &Tilted::Roll, 357.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tilted w;
        w.movement->SetEnabled(false);
        w.states->SetEnabled(false);
        w.rt.RunFrames(1);
        w.animations->*c.flag = true;
        w.rt.RunFrames(3);
        EXPECT_FALSE(w.animations->*c.flag);
        EXPECT_EQ(c.angle(w), c.afterThreeFrames);
        w.rt.RunFrames(20);
        w.animations->returnToOriginalRotation = true;
        w.rt.RunFrames(20);
        EXPECT_EQ(w.Pitch(), 0.f);
        EXPECT_EQ(w.Roll(), 0.f);
    }
}

// The flight tilts the model: back while it takes off, level at the end of the climb, forward once it has
// turned toward its first waypoint and sets off; the aim allows for the forward tilt.
TEST(FlyingObjectAnimations, TheFlightTiltsTheModelBackThenForward) {
    Tilted w;
    engine::LogCapture log;
    float lowestBack = 360.f;
    ASSERT_TRUE(w.rt.RunUntil(
        [&] {
            if (w.Pitch() > 180.f) lowestBack = std::min(lowestBack, w.Pitch());
            return w.states->startStates;
        },
        5.f));
    EXPECT_EQ(lowestBack, 360.f - w.animations->backTiltDegrees);
    float highestFront = 0.f;
    ASSERT_TRUE(w.rt.RunUntil(
        [&] {
            if (w.Pitch() < 180.f) highestFront = std::max(highestFront, w.Pitch());
            return w.movement->waypointCounter == 1;
        },
        20.f));
    EXPECT_EQ(highestFront, w.animations->frontTiltDegrees) << "setting off toward the waypoint";
    w.rt.RunFrames(static_cast<int>(w.animations->frontTiltDegrees) + 2);
    EXPECT_EQ(w.Pitch(), 0.f) << "levelled on arrival";
    w.PlacePlayer(w.Position() + Vector3(0.f, -kCruise, 15.f));
    w.rt.RunFrames(1);
    EXPECT_EQ(w.attack->frontTiltDegrees, w.animations->frontTiltDegrees);
}

}  // namespace
