/*
 * Turns the loss of health, or a direct call, into one delayed explosion. Dead and Explode both
 * lead to SetOff, which starts the Detonate routine; after the delay that shows the effect, hides
 * the meshes, plays the sound and hurts the surroundings. The object itself has to outlive the
 * blast so that its sound can finish, and Update destroys it afterwards. The flag detonated lets
 * the sequence start once, and audioPlayed tells Update that the end may come.
 */
#include "game/weapons/explosive_object.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/player/stats.h"
#include "game/weapons/blast.h"
#include "game/weapons/pitched_sound.h"

namespace game {

void ExplosiveObject::Reflect(engine::Reflection<ExplosiveObject>& r) {
    r.Field("explosionDamage", &ExplosiveObject::explosionDamage)
        .Field("damageDelay", &ExplosiveObject::damageDelay)
        .Field("blastForce", &ExplosiveObject::blastForce)
        .Field("explosionEffect", &ExplosiveObject::explosionEffect)
        .Field("explosionHeight", &ExplosiveObject::explosionHeight)
        .Field("shockwaveHeight", &ExplosiveObject::shockwaveHeight)
        .Field("radius", &ExplosiveObject::radius)
        .Field("blastMask", &ExplosiveObject::blastMask)
        .Method("Explode", &ExplosiveObject::Explode)
        .Method("Damage", &ExplosiveObject::Damage);
}

void ExplosiveObject::Start() {
    stats = GetComponent<Stats>();
    if (stats) {
        // The listener holds a Ref and tests it before the call, because the health event may fire
        // when this component is already gone.
        engine::Ref<ExplosiveObject> self(this);
        stats->onNoMoreHealth().AddListener([self] {
            if (self) self->Dead();
        });
    }
    myTransform = transform();
    detonated = false;
    collider = GetComponent<engine::Collider>();
    if (collider) collider->SetEnabled(true);
}

void ExplosiveObject::Damage(float damage) {
    if (stats) stats->Damage(damage, engine::kVectorZero, engine::kVectorZero);
}

void ExplosiveObject::Dead() {
    if (!detonated && stats && !stats->Alive()) SetOff();
}

void ExplosiveObject::Explode() {
    if (!detonated) SetOff();
}

void ExplosiveObject::SetOff() {
    // Set before the delay begins, so more damage or another Explode during the wait cannot start
    // a second blast.
    detonated = true;
    if (collider) collider->SetEnabled(false);
    StartRoutine("Detonate", Detonate());
}

engine::Routine ExplosiveObject::Detonate() {
    co_await engine::WaitForSeconds{damageDelay};
    Blast::ShowEffect(explosionEffect.get(), transform()->position(), shockwaveHeight, explosionHeight,
                      engine::QuaternionMath::Identity());
    Blast::HideMeshes(gameObject());
    PlayPitched(GetComponent<engine::AudioSource>(), 0.75f);
    // From here on Update may destroy the object; set earlier, it would remove the barrel during
    // the delay, before any sound plays.
    audioPlayed = true;
    HurtSurroundings();
}

// Line of sight must reach the target itself: a wall or a crate between shields it.
void ExplosiveObject::HurtSurroundings() {
    const engine::Vector3 origin = transform()->position();
    Blast blast(origin, Blast::Enemies::Stats);
    for (engine::Collider* found : engine::Physics::OverlapSphere(origin, radius, blastMask)) {
        const engine::Vector3 toTarget = found->transform()->position() - origin;
        const float distance = engine::VectorMath::Magnitude(toTarget);
        engine::RaycastHit hit;
        // At distance zero there is no direction to cast a ray in, so the target counts as seen.
        const bool seen = distance == 0.f ||
                          (engine::Physics::Raycast(origin, toTarget, hit, radius, blastMask) &&
                           hit.collider->gameObject() == found->gameObject());
        if (seen) {
            // Falls off linearly: 200 damage with radius 7 gives 100 at a distance of 3.5. The
            // clamp matters because a large collider can overlap the sphere while its own position
            // lies outside it. Results under 1 are not dealt.
            explosionDamageAmt = explosionDamage * engine::Mathf::Clamp01(1.f - distance / radius);
            if (explosionDamageAmt >= 1.f) blast.Damage(found, explosionDamageAmt);
        }
        // The push needs no line of sight, unlike the damage.
        blast.Push(found, blastForce, radius);
    }
}

void ExplosiveObject::Update() {
    auto* sound = GetComponent<engine::AudioSource>();
    if (audioPlayed && !(sound && sound->isPlaying())) Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(ExplosiveObject);

}  // namespace game
