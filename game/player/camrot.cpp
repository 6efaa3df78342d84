/*
 * Rotates its object by an angle scaled with the frame time, so at 4 degrees a second a full turn
 * takes 90 seconds at any frame rate.
 */
#include "game/player/camrot.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void camrot::Reflect(engine::Reflection<camrot>& r) { r.Field("vSliderValue", &camrot::vSliderValue); }

void camrot::Update() {
    transform()->Rotate(engine::Vector3(0.f, 1.f, 0.f), kDegreesPerSecond * engine::Time::deltaTime());
}

ENGINE_REGISTER_COMPONENT(camrot);

}  // namespace game
