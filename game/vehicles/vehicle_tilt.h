#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game {

// The tilts of a flying vehicle's model, shared by the helicopter and the drone: each one moves the model's
// world pitch or roll by one whole degree per frame, and the levelling brings back whatever was applied.
// Steps wait while the time scale is 0. A vehicle's animations class derives from this one and adds how it
// finds its model and what starts the tilts; its Reflect starts with Base<VehicleTilt>().
class VehicleTilt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> helicopterTransform;  // the model that tilts
    float frontTiltDegrees = 0.f;
    float backTiltDegrees = 0.f;
    float sidesTiltDegrees = 0.f;
    // Which tilts were applied since the model was last levelled.
    bool frontTilt = false;
    bool backTilt = false;
    bool leftTilt = false;
    bool rightTilt = false;

    static void Reflect(engine::Reflection<VehicleTilt>& r);

    // Start the routines of the same names; StopTilts starts "ReturnToOriginalRotation".
    void StartFrontTilt();
    void StartBackTilt();
    void StartLeftTilt();
    void StartRightTilt();
    void StopTilts();
    float GetFrontTiltDegrees() const { return frontTiltDegrees; }

    // Awaited before each tilt step: over at once while the game runs, otherwise at the end of the first frame
    // with a time scale above 0. A member: clang's fuzz build cannot emit this routine as a free function.
    engine::Routine WhilePaused() const;

private:
    enum Axis { kPitch = 0, kRoll = 2 };

    // One degree a frame on the axis from `from` to `to`, both written. The other two angles are read each
    // frame, or kept from the start when `keepStart` (the back and right tilts).
    engine::Routine Tilt(Axis axis, float from, float to, bool keepStart);
    engine::Routine ReturnToOriginalRotation();

    // The model's world angles in whole degrees, so a written 20 reads back as 20, not 19.9999.
    engine::Vector3 Angles() const;
    void Write(engine::Vector3 degrees);
};

}  // namespace game
