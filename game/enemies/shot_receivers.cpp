/*
 * Carries one bullet hit through to its effects: Strike pushes the body, shows the impact and
 * passes the damage to Deliver, which picks a handler by the struck object's layer. The handlers
 * look for the receiving component on that object itself and do nothing when it is absent.
 */
#include "game/enemies/shot_receivers.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/particle_emitter.h"
#include "game/player/fps_player.h"
#include "game/weapons/apple_fall.h"
#include "game/weapons/breakable_object.h"
#include "game/weapons/character_damage.h"
#include "game/weapons/explosive_object.h"
#include "game/weapons/lean_collider_damage.h"
#include "game/weapons/mine_explosion.h"

namespace game {

namespace {
constexpr float kPushScale = 100.f;
}  // namespace

void ShotReceivers::Strike(const engine::RaycastHit& hit, engine::Vector3 push, float amount, engine::Vector3 from,
                           engine::ParticleEmitter* impacts) {
    // Static geometry has no rigidbody and gets no push. With a physics step of 0.02 seconds the
    // divisor is 2, so a push of 20 is applied as 10.
    if (hit.rigidbody)
        hit.rigidbody->AddForceAtPosition(push / (engine::Time::fixedDeltaTime() * kPushScale), hit.point);
    // Needs a hit that really struck something, since the collider is used without a null check.
    engine::GameObject& struck = *hit.collider->gameObject();
    EmitImpact(impacts, hit.point, hit.normal, struck.layer);
    Deliver(struck, amount, from);
}

void ShotReceivers::Deliver(engine::GameObject& hit, float amount, engine::Vector3 from) {
    switch (hit.layer) {
        case kAppleLayer: HandleAppleDamage(hit, amount); break;
        case kPlayerLayer:
        case kLeanLayer: HandlePlayerDamage(hit, amount); break;
        case kCharacterLayer: HandleEnemyDamage(hit, amount, from); break;
        case kPropLayer: HandleBreakableObject(hit, amount); break;
        // Other layers take no damage, though Strike has already pushed them and shown the impact.
        default: break;
    }
}

void ShotReceivers::EmitImpact(engine::ParticleEmitter* emitter, engine::Vector3 at, engine::Vector3 normal,
                               int layer) {
    if (!emitter || layer == kPlayerLayer || layer == kCharacterLayer || layer == kLeanLayer) return;
    // Turns the emitter's up axis onto the surface normal, so a level floor leaves it unrotated.
    emitter->transform()->SetPositionAndRotation(at, engine::QuaternionMath::FromToRotation(engine::kVectorUp, normal));
    emitter->Emit();
}

void ShotReceivers::HandleAppleDamage(engine::GameObject& hit, float amount) {
    // The field is overwritten even when nothing is found, so it is null after a miss; the enemy
    // and prop handlers do the same.
    appleFall = hit.GetComponent<AppleFall>();
    if (appleFall) appleFall->ApplyDamage(amount);
}

void ShotReceivers::HandlePlayerDamage(engine::GameObject& hit, float amount) {
    // Looked up into a local, so a hit without the component leaves the stored player as it was.
    if (FPSPlayer* body = hit.GetComponent<FPSPlayer>()) {
        player = body;
        // The player takes whole points: 7.9 costs 7, while the lean collider below gets the full
        // 7.9.
        body->ApplyDamage(static_cast<int>(amount));
    } else if (LeanColliderDamage* lean = hit.GetComponent<LeanColliderDamage>()) {
        leanColliderDamage = lean;
        lean->ApplyDamage(amount);
    }
}

void ShotReceivers::HandleEnemyDamage(engine::GameObject& hit, float amount, engine::Vector3 from) {
    characterDamage = hit.GetComponent<CharacterDamage>();
    if (characterDamage) characterDamage->ApplyDamage(amount, engine::kVectorZero, from);
}

void ShotReceivers::HandleBreakableObject(engine::GameObject& hit, float amount) {
    // Three separate checks, not a chain: an object with several of these components is damaged
    // through each.
    breakableObject = hit.GetComponent<BreakableObject>();
    if (breakableObject) breakableObject->ApplyDamage(amount);
    explosiveObject = hit.GetComponent<ExplosiveObject>();
    if (explosiveObject) explosiveObject->Damage(amount);
    mineExplosion = hit.GetComponent<MineExplosion>();
    if (mineExplosion) mineExplosion->ApplyDamage(amount);
}

}  // namespace game
