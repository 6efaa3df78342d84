/*
 * Turns the burst timing of EnemyBurst into damage. Start scales the damage by the difficulty,
 * Update keeps a running burst firing, and LateUpdate handles the flash once the frame's shots are
 * done. A shot passes from Fire through Trigger to FireOneShot, which launches an arrow if one is
 * assigned and otherwise casts a line.
 */
#include "game/enemies/enemy_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "game/core/locator.h"
#include "game/enemies/enemy.h"
#include "game/level/dynamic_difficulty_manager.h"

namespace game {

void EnemyWeapon::Reflect(engine::Reflection<EnemyWeapon>& r) { r.Base<BaseEnemyWeapon>(); }

void EnemyWeapon::Start() {
    if (engine::ParticleEmitter* impacts = dependencies.particleEmitter.get()) impacts->SetEmit(false);
    bullets = maxBullets;
    burst.Reset(fireRate);
    const DynamicDifficultyManager* ladder = Locator::Get<DynamicDifficultyManager>();
    // The base damage stays untouched. With damage 10 and a difficulty of 1.5 this is 15, and each
    // shot then draws between 15 and 30.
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
    // Trigger has already stamped the time, so a miss still costs a full fire interval before the
    // burst tries again.
    if (!(dependencies.arrow ? FireArrow(aim) : RaycastShot(aim))) return;
    PlayAudio();
    ++burst.shotsFired;
    burst.mFlashState = true;
    SetEnabled(true);
}

bool EnemyWeapon::RaycastShot(engine::Vector3 to) {
    // enemy() is used unchecked here because FireOneShot has tested it before calling.
    const engine::Vector3 from = enemy()->eyePointPosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(from, to, hit, engine::Physics::kAllLayers)) return false;
    receivers.Strike(hit, to - from, damageResult, position(), dependencies.particleEmitter.get());
    return true;
}

bool EnemyWeapon::FireArrow(engine::Vector3 to) {
    return LaunchArrow(dependencies.arrow, *transform(), damageResult, to);
}

void EnemyWeapon::PlayAudio() {
    if (audio.source && audio.source->enabled()) audio.PlayFire();
}

ENGINE_REGISTER_COMPONENT(EnemyWeapon);

}  // namespace game
