#pragma once
#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Stats;

// An explosive barrel: its own Stats hold its health; when that runs out (or something sets it off) it
// bursts after a short delay, hurting what it can see within its radius less the farther away it is.
class ExplosiveObject : public engine::Behaviour {
public:
    engine::Ref<engine::Collider> collider;
    engine::Ref<Stats> stats;
    float explosionDamage = 200.f;
    float damageDelay = 0.2f;
    float explosionDamageAmt = 0.f;  // what the current target takes
    float blastForce = 15.f;
    engine::Ref<engine::Transform> explosionEffect;  // children with particle emitters
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;
    float radius = 7.f;
    engine::LayerMask blastMask;
    engine::Ref<engine::Transform> myTransform;
    bool detonated = false;
    bool audioPlayed = false;

    static void Reflect(engine::Reflection<ExplosiveObject>& r);

    void Damage(float damage);
    // Detonates now, whatever health is left.
    void Explode();
    // Its Stats ran out of health.
    void Dead();

    void Start() override;
    void Update() override;

private:
    void SetOff();
    engine::Routine Detonate();
    void HurtSurroundings();
};

}  // namespace game
