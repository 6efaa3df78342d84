/*
 * Start caches the particles, ApplyDamage wears hitPoints down, and Break sets the flag that lets
 * Update remove the object.
 */
#include "game/weapons/breakable_object.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/weapons/pitched_sound.h"

namespace game {

void BreakableObject::Reflect(engine::Reflection<BreakableObject>& r) {
    r.Field("hitPoints", &BreakableObject::hitPoints).Field("broken", &BreakableObject::broken)
        .Method("ApplyDamage", &BreakableObject::ApplyDamage);
}

void BreakableObject::Start() {
    myTransform = transform();
    breakParticles = GetComponent<engine::ParticleEmitter>();
}

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // With 150 points, two hits of 80 leave 70 and then -10, which breaks it. Later hits still
    // subtract, but broken keeps the burst and sound from repeating.
    if (hitPoints <= 0.f && !broken) Break();
}

void BreakableObject::Break() {
    if (breakParticles) breakParticles->Emit();
    PlayPitched(GetComponent<engine::AudioSource>(), 0.95f);
    // Only the parts are disabled: the object must stay active for Update to wait for the
    // particles.
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    broken = true;
}

void BreakableObject::Update() {
    if (broken && breakParticles && breakParticles->particleCount() == 0) Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(BreakableObject);

}  // namespace game
