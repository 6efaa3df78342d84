/*
 * Tilts a helicopter by writing its Euler angles one degree per frame, and brings it level again
 * the same way. Each Start method raises a flag and runs Tilt on one axis; StopTilts runs the
 * return, which reads the flags to know which way to turn and clears them at the end. Front and
 * left tilts count up from 0, back and right ones down from 360. Since the steps are per frame,
 * the speed follows the frame rate. The routines wait while the time scale is 0.
 */
#include "game/vehicles/vehicle_tilt.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kFullTurn = 360.f;

// 359.9999 is a full turn, so it reads as 0 like 360 itself.
float WholeDegrees(float degrees) {
    // 359.6 rounds to 360 and comes back as 0, while 359.4 stays 359.
    const float whole = engine::Mathf::Round(degrees);
    return whole >= kFullTurn ? whole - kFullTurn : whole;
}
}  // namespace

void VehicleTilt::Reflect(engine::Reflection<VehicleTilt>& r) {
    r.Field("helicopterTransform", &VehicleTilt::helicopterTransform)
        .Field("frontTiltDegrees", &VehicleTilt::frontTiltDegrees)
        .Field("backTiltDegrees", &VehicleTilt::backTiltDegrees)
        .Field("sidesTiltDegrees", &VehicleTilt::sidesTiltDegrees)
        .Field("frontTilt", &VehicleTilt::frontTilt)
        .Field("backTilt", &VehicleTilt::backTilt)
        .Field("leftTilt", &VehicleTilt::leftTilt)
        .Field("rightTilt", &VehicleTilt::rightTilt)
        .Method("StartFrontTilt", &VehicleTilt::StartFrontTilt)
        .Method("StartBackTilt", &VehicleTilt::StartBackTilt)
        .Method("StartLeftTilt", &VehicleTilt::StartLeftTilt)
        .Method("StartRightTilt", &VehicleTilt::StartRightTilt)
        .Method("StopTilts", &VehicleTilt::StopTilts);
}

void VehicleTilt::StartFrontTilt() {
    // The return needs this flag to step down instead of up.
    frontTilt = true;
    StartRoutine("FrontTilt", Tilt(kPitch, 0.f, frontTiltDegrees, false));
}

void VehicleTilt::StartBackTilt() {
    backTilt = true;
    // A back tilt of 10 runs from 360 to 350, the same pose as -10, which keeps the written angles
    // positive.
    StartRoutine("BackTilt", Tilt(kPitch, kFullTurn, kFullTurn - backTiltDegrees, true));
}

void VehicleTilt::StartLeftTilt() {
    leftTilt = true;
    StartRoutine("LeftTilt", Tilt(kRoll, 0.f, sidesTiltDegrees, false));
}

void VehicleTilt::StartRightTilt() {
    rightTilt = true;
    StartRoutine("RightTilt", Tilt(kRoll, kFullTurn, kFullTurn - sidesTiltDegrees, true));
}

void VehicleTilt::StopTilts() { StartRoutine("ReturnToOriginalRotation", ReturnToOriginalRotation()); }

// Returns at once when time runs; otherwise it looks again each frame.
engine::Routine VehicleTilt::WhilePaused() const {
    while (engine::Time::timeScale() == 0.f) co_await engine::EndOfFrame{};
}

Vector3 VehicleTilt::Angles() const {
    const Vector3 e = helicopterTransform->eulerAngles();
    // Whole degrees let the single steps of the return land exactly on 1 or 360.
    return Vector3(WholeDegrees(e.x), WholeDegrees(e.y), WholeDegrees(e.z));
}

void VehicleTilt::Write(Vector3 degrees) { helicopterTransform->SetEulerAngles(degrees); }

// Both ends are written, so a tilt from 0 to 10 takes eleven writes. With keepStart the other two
// axes are held at their values from the start; without it they are read anew each frame, so turns
// made meanwhile survive.
engine::Routine VehicleTilt::Tilt(Axis axis, float from, float to, bool keepStart) {
    const float step = to >= from ? 1.f : -1.f;
    const Vector3 kept = helicopterTransform ? Angles() : Vector3(0.f);
    for (float angle = from;; angle += step) {
        co_await WhilePaused();
        // Checked on every pass, because the transform may go away while the routine waits.
        if (!helicopterTransform) co_return;
        Vector3 a = keepStart ? kept : Angles();
        a[axis] = angle;
        Write(a);
        // Multiplying by the step makes one test serve both directions. A fractional target ends
        // at the first whole step past it: 10.5 stops after writing 11.
        if (step * (to - angle) <= 0.f) co_return;
        co_await engine::EndOfFrame{};
    }
}

// A front (or left) tilt comes back down one degree a frame; a back (or right) one goes on up to 360, which
// reads back as 0.
engine::Routine VehicleTilt::ReturnToOriginalRotation() {
    for (;;) {
        co_await WhilePaused();
        if (!helicopterTransform) co_return;
        Vector3 a = Angles();
        // A front tilt at 3 is written as 2, then 1, and the next pass sets 0. A back tilt at 358
        // goes to 359, then 360, which reads as 0 and is done. An angle with neither flag set
        // snaps straight to 0.
        const bool pitchDone = !(a.x > 1.f && (frontTilt || backTilt));
        if (pitchDone) a.x = 0.f;
        else a.x += frontTilt ? -1.f : 1.f;
        const bool rollDone = !(a.z > 1.f && (leftTilt || rightTilt));
        if (rollDone) a.z = 0.f;
        else a.z += leftTilt ? -1.f : 1.f;
        Write(a);
        // An axis that finishes early is held at 0 while the other goes on. The flags are cleared
        // only once both are level, as they still give the direction until then.
        if (pitchDone && rollDone) {
            frontTilt = backTilt = leftTilt = rightTilt = false;
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

}  // namespace game
