#pragma once
#include "game/vehicles/vehicle_tilt.h"

namespace game {

// Tilts the drone's model: back on take-off, forward whenever it sets off toward a point or the player, level
// again on arrival. Besides the calls, a request flag set on it starts its tilt on the next frame.
class FlyingObjectAnimations : public VehicleTilt {
public:
    bool startFrontTilt = false, startBackTilt = false, startLeftTilt = false, startRightTilt = false,
         returnToOriginalRotation = false;

    static void Reflect(engine::Reflection<FlyingObjectAnimations>& r);

protected:
    void Update() override;
};

}  // namespace game
