/*
 * Gives the base class VehicleTilt the helicopter's tilt angles and, on start, the model to tilt,
 * which is found in the scene by name.
 */
#include "game/vehicles/helicopter_animations.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

namespace {
constexpr const char* kModelName = "Helicopter_anim";
}  // namespace

void HelicopterAnimations::Reflect(engine::Reflection<HelicopterAnimations>& r) {
    r.Base<VehicleTilt>().Method("SetUpHelicopterAnimations", &HelicopterAnimations::SetUpHelicopterAnimations);
}

void HelicopterAnimations::SetUpHelicopterAnimations() {
    frontTiltDegrees = 20.f;
    backTiltDegrees = 12.f;
    sidesTiltDegrees = 12.f;
}

void HelicopterAnimations::Start() {
    // A transform set beforehand is kept; the search runs only without one, and a failed search
    // leaves it empty.
    if (helicopterTransform) return;
    if (engine::GameObject* model = engine::GameObject::Find(kModelName)) helicopterTransform = model->transform();
    else engine::Debug::LogWarning(std::string("HelicopterAnimations: no model named ") + kModelName, this);
}

ENGINE_REGISTER_COMPONENT(HelicopterAnimations);

}  // namespace game
