#pragma once
#include "game/vehicles/vehicle_tilt.h"

namespace game {

// Tilts the helicopter's model: back on take-off, front for the turret attack, level again afterwards.
class HelicopterAnimations : public VehicleTilt {
public:
    static void Reflect(engine::Reflection<HelicopterAnimations>& r);

    void SetUpHelicopterAnimations();

protected:
    void Start() override;
};

}  // namespace game
