/*
 * Fires bursts for a character whose senses live in another component, found under the name "AI"
 * and read field by field through NamedFields. An outside Fire starts a burst by way of
 * EnemyBurst::Trigger; Update then keeps it going and LateUpdate ends with the flash. Each shot
 * takes the last seen player position, adds a random error, and becomes an arrow or a direct
 * strike. Damage carries the difficulty multiplier within it, so Start and RecalculateDifficulty
 * depend on each other.
 */
#include "game/enemies/npc_attack.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "game/core/locator.h"
#include "game/core/messages.h"
#include "game/enemies/base_enemy_weapon.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/player/named_fields.h"

namespace game {

namespace {
constexpr float kDefaultEyeHeight = 2.f;
}  // namespace

void NPCAttack::Reflect(engine::Reflection<NPCAttack>& r) {
    r.Field("range", &NPCAttack::range)
        .Field("inaccuracy", &NPCAttack::inaccuracy)
        .Field("fireRate", &NPCAttack::fireRate)
        .Field("burstShots", &NPCAttack::burstShots)
        .Field("randomShots", &NPCAttack::randomShots)
        .Field("force", &NPCAttack::force)
        .Field("damage", &NPCAttack::damage)
        .Field("bulletsPerClip", &NPCAttack::bulletsPerClip)
        .Field("ammo", &NPCAttack::ammo)
        .Field("reloadTime", &NPCAttack::reloadTime)
        .Field("flashTime", &NPCAttack::flashTime)
        .Field("fireSndRandPitch", &NPCAttack::fireSndRandPitch)
        .Field("burst", &NPCAttack::burst)
        .Field("myTransform", &NPCAttack::myTransform)
        .Field("hitParticles", &NPCAttack::hitParticles)
        .Field("muzzleFlash", &NPCAttack::muzzleFlash)
        .Field("ArrowObj", &NPCAttack::ArrowObj)
        .Field("firesnd", &NPCAttack::firesnd)
        .Field("reloadsnd", &NPCAttack::reloadsnd)
        .Field("noammosnd", &NPCAttack::noammosnd)
        .Method("Fire", &NPCAttack::Fire)
        .Method(messages::kRecalculateDifficulty, &NPCAttack::RecalculateDifficulty);
}

void NPCAttack::Start() {
    AIComponent = NamedFields::Find(gameObject(), "AI");
    myTransform = transform();
    if (engine::ParticleEmitter* impacts = hitParticles.get()) impacts->SetEmit(false);
    bulletsLeft = bulletsPerClip;
    burst.Reset(fireRate);
    // The field itself is scaled and no unscaled copy is kept, which is why RecalculateDifficulty
    // has to divide the previous multiplier out again.
    if (const DynamicDifficultyManager* ladder = Locator::Get<DynamicDifficultyManager>())
        damage *= ladder->GetDifficulty();
}

// A previous multiplier of 0 or less would wipe or flip the damage, so it is kept as it is then.
void NPCAttack::RecalculateDifficulty() {
    const DynamicDifficultyManager* ladder = Locator::Get<DynamicDifficultyManager>();
    if (!ladder) return;
    const float previous = ladder->GetPreviousDifficulty();
    // A damage of 10 started at difficulty 2 is 20; when the difficulty goes from 2 to 3, 20 / 2 *
    // 3 gives 30.
    if (previous > 0.f) damage = damage / previous * ladder->GetDifficulty();
}

void NPCAttack::Update() {
    if (!burst.Continues(burstShots, fireRate)) return;
    Fire();
    burst.DrawExtra(randomShots);
}

void NPCAttack::LateUpdate() { burst.UpdateFlash(muzzleFlash.get(), flashTime); }

void NPCAttack::Fire() {
    if (burst.Trigger(bulletsLeft)) FireOneShot();
}

// The aim is where the brain last saw the player, lowered by half the eye height; the ray leaves from the eyes.
void NPCAttack::FireOneShot() {
    damageAmt = engine::Random::Range(damage, 2.f * damage);
    // The default is handed over for the case that the brain supplies no eye height; it then sets
    // both the start of the ray and the lowering of the aim.
    const float eyeHeight = NamedFields::Get<float>(AIComponent.get(), "eyeHeight", kDefaultEyeHeight);
    const engine::Vector3 seen =
        NamedFields::Get<engine::Vector3>(AIComponent.get(), "lastVisiblePlayerPosition", engine::kVectorZero);
    const engine::Vector3 error(engine::Random::Range(-inaccuracy, inaccuracy),
                                engine::Random::Range(-inaccuracy, inaccuracy),
                                engine::Random::Range(-inaccuracy, inaccuracy));
    const engine::Vector3 aim = seen - engine::Vector3(0.f, eyeHeight / 2.f, 0.f) + error;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 eye = at + engine::Vector3(0.f, eyeHeight, 0.f);
    engine::RaycastHit hit;
    // The ray decides for arrows as well: with nothing within range no arrow is launched. The
    // sound, the count and the flash below follow either way, so here a miss uses up a shot of the
    // burst.
    if (engine::Physics::Raycast(eye, engine::VectorMath::Normalize(aim - eye), hit, range,
                                 engine::Physics::kDefaultRaycastLayers)) {
        if (ArrowObj) BaseEnemyWeapon::LaunchArrow(ArrowObj, *transform(), damageAmt, aim);
        else receivers.Strike(hit, (aim - at) * force, damageAmt, at, hitParticles.get());
    }
    PlayFire();
    ++burst.shotsFired;
    burst.mFlashState = true;
}

void NPCAttack::PlayFire() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !firesnd) return;
    // Drawn between fireSndRandPitch and 1, so a field value of 1 leaves the pitch unvaried.
    source->pitch = engine::Random::Range(fireSndRandPitch, 1.f);
    source->PlayOneShot(firesnd);
}

ENGINE_REGISTER_COMPONENT(NPCAttack);

}  // namespace game
