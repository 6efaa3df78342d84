/*
 * Copies a rigidbody's velocity and its magnitude into reflected fields on each Update.
 */
#include "game/core/get_velocity.h"

#include "engine/math/vector_math.h"

namespace game {

void GetVelocity::Reflect(engine::Reflection<GetVelocity>& r) {
    r.Field("player", &GetVelocity::player)
        .Field("velocity", &GetVelocity::velocity)
        .Field("linearVelocity", &GetVelocity::linearVelocity);
}

void GetVelocity::Update() {
    // With no body, the last readings stay as they were instead of dropping to zero.
    if (!player) return;
    velocity = player->velocity();
    linearVelocity = engine::VectorMath::Magnitude(velocity);
}

ENGINE_REGISTER_COMPONENT(GetVelocity);

}  // namespace game
