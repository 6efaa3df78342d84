/*
 * Drops the apple by switching on its body's gravity. That flag is also the record of the fall, so
 * later hits and touches return before the sound is played again.
 */
#include "game/weapons/apple_fall.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "game/weapons/pitched_sound.h"

namespace game {

void AppleFall::Reflect(engine::Reflection<AppleFall>& r) { r.Method("ApplyDamage", &AppleFall::ApplyDamage); }

void AppleFall::Start() { myTransform = transform(); }

// The amount is ignored, so even 0 makes it fall.
void AppleFall::ApplyDamage(float) { Fall(); }

void AppleFall::OnCollisionEnter(const engine::Collision&) { Fall(); }

void AppleFall::Fall() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body || body->useGravity) return;  // already falling
    PlayPitched(GetComponent<engine::AudioSource>(), 0.75f);
    body->useGravity = true;
}

ENGINE_REGISTER_COMPONENT(AppleFall);

}  // namespace game
