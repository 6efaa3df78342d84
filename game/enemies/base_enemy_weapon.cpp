/*
 * Registers a soldier's gun settings for reflection, plays its shot sound and launches arrow
 * copies. PlayFire works from the Audio block alone and LaunchArrow, being static, from its
 * arguments alone, so neither depends on the burst state.
 */
#include "game/enemies/base_enemy_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/core/game_object.h"
#include "game/enemies/enemy.h"
#include "game/weapons/arrow_projectile.h"

namespace game {

namespace {
constexpr float kFireLoudness = 0.9f;
}

void BaseEnemyWeapon::Audio::Reflect(engine::Reflection<Audio>& r) {
    r.Field("fireMinPitch", &Audio::fireMinPitch).Field("source", &Audio::source).Field("fireClip", &Audio::fireClip);
}

void BaseEnemyWeapon::Dependencies::Reflect(engine::Reflection<Dependencies>& r) {
    r.Field("arrow", &Dependencies::arrow)
        .Field("enemy", &Dependencies::enemy)
        .Field("muzzleFlash", &Dependencies::muzzleFlash)
        .Field("particleEmitter", &Dependencies::particleEmitter);
}

// Other code finds settings by these strings, damage among them, so renaming one breaks that link.
// The working values currentDamage, damageResult and receivers are not registered.
void BaseEnemyWeapon::Reflect(engine::Reflection<BaseEnemyWeapon>& r) {
    r.Field("burstShots", &BaseEnemyWeapon::burstShots)
        .Field("randomShots", &BaseEnemyWeapon::randomShots)
        .Field("maxBullets", &BaseEnemyWeapon::maxBullets)
        .Field("range", &BaseEnemyWeapon::range)
        .Field("fireRate", &BaseEnemyWeapon::fireRate)
        .Field("force", &BaseEnemyWeapon::force)
        .Field("damage", &BaseEnemyWeapon::damage)
        .Field("flashTime", &BaseEnemyWeapon::flashTime)
        .Field("inaccuracy", &BaseEnemyWeapon::inaccuracy)
        .Field("bullets", &BaseEnemyWeapon::bullets)
        .Field("burst", &BaseEnemyWeapon::burst)
        .Field("audio", &BaseEnemyWeapon::audio)
        .Field("dependencies", &BaseEnemyWeapon::dependencies);
}

// A silent source would make the loudness divide by nothing, so it plays at its own volume then.
void BaseEnemyWeapon::Audio::PlayFire() {
    // A gun without a clip stays silent and leaves the source untouched. With a clip, a source
    // must be set too.
    if (!fireClip) return;
    source->clip = fireClip;
    source->pitch = engine::Random::Range(fireMinPitch, 1.f);
    // The shot's scale is multiplied by the source's volume, so dividing cancels it: at volume
    // 0.45 the scale is 2, and 2 times 0.45 gives 0.9.
    source->PlayOneShot(fireClip, source->volume > 0.f ? kFireLoudness / source->volume : 1.f);
}

engine::Vector3 BaseEnemyWeapon::position() const { return transform()->position(); }

// A template without an arrow on it leaves nothing behind, so a bad one cannot litter the level.
bool BaseEnemyWeapon::LaunchArrow(const engine::Template& arrow, const engine::Transform& shooter, float damage,
                                  engine::Vector3 to) {
    engine::GameObject* copy = arrow.Instantiate();
    if (!copy) return false;
    auto* projectile = copy->GetComponent<ArrowProjectile>();
    if (!projectile) {
        engine::Object::Destroy(copy);
        return false;
    }
    // The cast drops the fraction, so 10.9 damage arrives as 10. No pointer to the copy is kept
    // after this.
    projectile->Fire(shooter, static_cast<int32_t>(damage), to);
    // True means an arrow was launched, not that it hit.
    return true;
}

}  // namespace game
