#include "game/enemies/enemy_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_emitter.h"
#include "game/core/locator.h"
#include "game/enemies/enemy.h"
#include "game/level/dynamic_difficulty_manager.h"

namespace game {

namespace {
// The push of a hit, per unit of shot length.
constexpr float kPushScale = 100.f;
}  // namespace

void EnemyWeapon::Reflect(engine::Reflection<EnemyWeapon>& r) { r.Base<BaseEnemyWeapon>(); }

void EnemyWeapon::Start() {
    if (engine::ParticleEmitter* impacts = dependencies.particleEmitter.get()) impacts->SetEmit(false);
    bullets = maxBullets;
    burst.Reset(fireRate);
    const DynamicDifficultyManager* ladder = Locator::Get<DynamicDifficultyManager>();
    currentDamage = ladder ? damage * ladder->GetDifficulty() : damage;
}

void EnemyWeapon::Update() {
    if (!burst.Continues(burstShots, fireRate)) return;
    Fire();
    burst.DrawExtra(randomShots);
}

void EnemyWeapon::LateUpdate() { burst.UpdateFlash(dependencies.muzzleFlash.get(), flashTime); }

void EnemyWeapon::Fire() {
    if (burst.Trigger(bullets)) FireOneShot();
}

// A shot that hits nothing makes no sound and does not count.
void EnemyWeapon::FireOneShot() {
    damageResult = engine::Random::Range(currentDamage, 2.f * currentDamage);
    const Enemy* owner = enemy();
    if (!owner || !owner->target) return;
    const FloatRange& error = inaccuracy;
    const engine::Vector3 aim = owner->target->position() + engine::Vector3(error.Get(), error.Get(), error.Get());
    if (!RaycastShot(aim)) return;
    PlayAudio();
    ++burst.shotsFired;
    burst.mFlashState = true;
    SetEnabled(true);
}

bool EnemyWeapon::RaycastShot(engine::Vector3 to) {
    const engine::Vector3 from = enemy()->eyePointPosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(from, to, hit, engine::Physics::kAllLayers)) return false;
    if (hit.rigidbody)
        hit.rigidbody->AddForceAtPosition((to - from) / (engine::Time::fixedDeltaTime() * kPushScale), hit.point);
    engine::GameObject* struck = hit.collider->gameObject();
    EmmitParticles(hit.point, hit.normal, struck->layer);
    receivers.Deliver(*struck, damageResult, position());
    return true;
}

void EnemyWeapon::EmmitParticles(engine::Vector3 at, engine::Vector3 normal, int layer) {
    ShotReceivers::EmitImpact(dependencies.particleEmitter.get(), at, normal, layer);
}

void EnemyWeapon::PlayAudio() {
    if (audio.source && audio.source->enabled()) audio.PlayFire();
}

ENGINE_REGISTER_COMPONENT(EnemyWeapon);

}  // namespace game
