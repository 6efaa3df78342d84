#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/rigidbody.h"

namespace game {

// Keeps the last read velocity of a body (the player's, for a tank) and its speed.
class GetVelocity : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> player;
    engine::Vector3 velocity{0.f};
    float linearVelocity = 0.f;

    static void Reflect(engine::Reflection<GetVelocity>& r);

    void Update() override;
};

}  // namespace game
