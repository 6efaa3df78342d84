#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace game {

// A prop that shots and blasts break: it bursts into its particles, sounds, vanishes and is removed once the
// particles are gone. Without particles it stays, hidden.
class BreakableObject : public engine::Behaviour {
public:
    float hitPoints = 150.f;
    engine::Ref<engine::ParticleEmitter> breakParticles;
    bool broken = false;
    engine::Ref<engine::Transform> myTransform;

    static void Reflect(engine::Reflection<BreakableObject>& r);

    void ApplyDamage(float damage);

    void Start() override;
    void Update() override;

private:
    void Break();
};

}  // namespace game
