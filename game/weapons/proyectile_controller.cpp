/*
 * Handles both ways a projectile can meet something: a solid collision and a trigger overlap.
 * Start caches the audio source and the box collider. Either contact then deals its damage, calls
 * Burst for the explosion and schedules the projectile's own removal. Burst also switches the box
 * off, so that collider makes no further contacts during the delay before removal.
 */
#include "game/weapons/proyectile_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "game/player/fps_player.h"
#include "game/player/stats.h"
#include "game/weapons/character_damage.h"

namespace game {

namespace {
constexpr float kExplosionSeconds = 4.f;
constexpr float kRemoveAfterHit = 0.5f;
constexpr float kRemoveAfterPassing = 10.f;  // a projectile that flew through an enemy is not left in flight

// Hard difficulty raises health above the maximum, so the larger of the two is dealt.
void Kill(engine::GameObject* enemy) {
    // The two health components are looked up separately, so an enemy carrying both takes lethal
    // damage on each. With health 150 and a maximum of 100, Stats is dealt 150.
    if (auto* stats = enemy->GetComponent<Stats>())
        stats->Damage(std::max(stats->Health(), stats->MaxHealth()), engine::kVectorZero, engine::kVectorZero);
    if (auto* soldier = enemy->GetComponent<CharacterDamage>())
        soldier->ApplyDamage(soldier->hitPoints, engine::kVectorZero, engine::kVectorZero);
}

}  // namespace

void proyectileController::Reflect(engine::Reflection<proyectileController>& r) {
    r.Field("damage", &proyectileController::damage)
        .Field("hitSound", &proyectileController::hitSound)
        .Field("sound", &proyectileController::sound)
        .Field("explosionPrefab", &proyectileController::explosionPrefab);
}

void proyectileController::Start() {
    // Whatever was assigned to hitSound before is replaced by the source on this object, or by
    // nothing; the hit then makes no sound.
    hitSound = GetComponent<engine::AudioSource>();
    box_ = GetComponent<engine::BoxCollider>();
    if (box_) box_->SetEnabled(true);
    if (!hitSound) return;
    hitSound->clip = sound;
    hitSound->loop = false;
}

void proyectileController::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other->CompareTag("Player")) {
        if (hitSound) hitSound->Play();
        if (auto* player = other->GetComponent<FPSPlayer>()) player->ApplyDamage(damage);
    } else if (other->CompareTag("Enemy")) {
        Kill(other);
    }
    // Any collision bursts the projectile, walls included; the tags decide only who is hurt.
    Burst();
    Destroy(gameObject(), kRemoveAfterHit);
}

void proyectileController::OnTriggerEnter(engine::Collider* other) {
    // A trigger overlap counts for enemies alone, so other volumes are flown through without a
    // burst.
    if (!other->CompareTag("Enemy")) return;
    Kill(other->gameObject());
    Burst();
    Destroy(gameObject(), kRemoveAfterPassing);
}

void proyectileController::Burst() {
    // The explosion is an object of its own with its own timer, so it outlasts a projectile
    // removed after half a second.
    if (engine::GameObject* explosion =
            explosionPrefab.Instantiate(transform()->position(), engine::QuaternionMath::Identity()))
        Destroy(explosion, kExplosionSeconds);
    if (box_) box_->SetEnabled(false);
}

ENGINE_REGISTER_COMPONENT(proyectileController);

}  // namespace game
