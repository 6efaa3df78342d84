/*
 * Turns request flags into tilts of the model: each frame a set flag is cleared and the matching
 * tilt method, inherited from VehicleTilt, is called once.
 */
#include "game/vehicles/flying_object_animations.h"

namespace game {

namespace {
// Clears a set request and says whether it was set.
bool Take(bool& request) {
    const bool set = request;
    request = false;
    return set;
}
}  // namespace

void FlyingObjectAnimations::Reflect(engine::Reflection<FlyingObjectAnimations>& r) {
    r.Base<VehicleTilt>()
        .Field("startFrontTilt", &FlyingObjectAnimations::startFrontTilt)
        .Field("startBackTilt", &FlyingObjectAnimations::startBackTilt)
        .Field("startLeftTilt", &FlyingObjectAnimations::startLeftTilt)
        .Field("startRightTilt", &FlyingObjectAnimations::startRightTilt)
        .Field("returnToOriginalRotation", &FlyingObjectAnimations::returnToOriginalRotation);
}

// Flags set in the same frame are served in this order, so returnToOriginalRotation comes last and
// StopTilts follows the tilts just started. Clearing a flag as it is read keeps one request from
// starting its tilt again on the next frame.
void FlyingObjectAnimations::Update() {
    if (Take(startFrontTilt)) StartFrontTilt();
    if (Take(startBackTilt)) StartBackTilt();
    if (Take(startLeftTilt)) StartLeftTilt();
    if (Take(startRightTilt)) StartRightTilt();
    if (Take(returnToOriginalRotation)) StopTilts();
}

ENGINE_REGISTER_COMPONENT(FlyingObjectAnimations);

}  // namespace game
