#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class FPSPlayer;

// An archer's arrow: flies from the shooter toward the target, hurts the player once or sticks in what it hits.
// Other enemies (the "NPCs" layer) do not stop it.
class ArrowProjectile : public engine::Behaviour {
public:
    engine::Ref<FPSPlayer> player;  // cached on the first player hit
    float ShotForce = 1.f;          // impulse per unit of distance to the target
    float LifeSpan = 5.f;
    float StickTime = 0.75f;
    engine::Ref<engine::Rigidbody> Body;
    int32_t Damage = 1;
    float T = 0.f;  // age, seconds
    bool Hit = false;

    static void Reflect(engine::Reflection<ArrowProjectile>& r);

    // From an enemy weapon, at the point it aims at.
    void Fire(const engine::Transform& shooter, int32_t damage, engine::Vector3 target);
    // From the older attack component, at the target's chest.
    void Fire(const engine::Transform& shooter, int32_t damage, const engine::Transform& target);

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Launch(const engine::Transform& shooter, engine::Vector3 aim);
};

}  // namespace game
