/*
 * Runs a mine from placement to removal. At Start the mine's own instance takes its radius from
 * the trigger sphere and settles on the ground. An entering collider, direct damage or a chain
 * reaction then leads to SetOff, which starts the Detonate routine: beep, delay, effect and sound,
 * then damage. The detonated flag is set before the routine starts, so later triggers find the
 * mine already spent. Once audioPlayed is set, FixedUpdate removes the object as soon as its sound
 * has ended.
 */
#include "game/weapons/mine_explosion.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "game/player/world_recenter.h"
#include "game/weapons/blast.h"
#include "game/weapons/pitched_sound.h"

namespace game {

namespace {
constexpr float kGroundProbe = 2.f;
constexpr float kReachFactor = 1.5f;
constexpr float kShockwaveRaise = -0.15f, kOtherRaise = 0.1f;
// A re-centre moves every object at once, which can drop a collider into a trigger it never walked into.
constexpr float kRecenterGrace = 0.3f;
}  // namespace

void MineExplosion::Reflect(engine::Reflection<MineExplosion>& r) {
    r.Field("explosionDamage", &MineExplosion::explosionDamage)
        .Field("damageDelay", &MineExplosion::damageDelay)
        .Field("blastForce", &MineExplosion::blastForce)
        .Field("explosionEffect", &MineExplosion::explosionEffect)
        .Field("explosionFX", &MineExplosion::explosionFX)
        .Field("beepFx", &MineExplosion::beepFx)
        .Field("isRadiusCollider", &MineExplosion::isRadiusCollider)
        .Field("blastMask", &MineExplosion::blastMask)
        .Field("initPosMask", &MineExplosion::initPosMask)
        .Method("ApplyDamage", &MineExplosion::ApplyDamage);
}

void MineExplosion::Start() {
    myTransform = transform();
    WorldRecenterComponent = FindObjectOfType<WorldRecenter>();
    // The trigger's instance stops here: its radius stays 0 and it is not aligned itself, but
    // moves with the mine as its child.
    if (isRadiusCollider) return;
    for (auto* sphere : gameObject()->GetComponentsInChildren<engine::SphereCollider>())
        if (sphere->isTrigger) radius = sphere->radius;
    AlignToGround();
}

// Casts along the mine's own down direction, so a tilted mine looks for ground beneath its base.
// With no hit within kGroundProbe the pose stays as placed.
void MineExplosion::AlignToGround() {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform()->position(), -transform()->up(), hit, kGroundProbe, initPosMask)) return;
    // The tilt from the current up to the surface normal goes on top of the existing rotation,
    // which keeps the mine's heading.
    transform()->SetRotation(engine::QuaternionMath::FromToRotation(transform()->up(), hit.normal) *
                             transform()->rotation());
    transform()->SetPosition(hit.point);
}

bool MineExplosion::SetsOff(const engine::Collider* other) const {
    const float sinceRecenter = WorldRecenterComponent ? engine::Time::time() - WorldRecenterComponent->worldRecenterTime
                                                       : engine::Physics::kInfinity;
    // Game time runs at the time scale, so scaling the grace keeps it at 0.3 real seconds: at half
    // speed it is 0.15 game seconds. Without a WorldRecenter the elapsed time is infinite and the
    // grace never applies.
    if (sinceRecenter <= kRecenterGrace * engine::Time::timeScale()) return false;
    const int layer = other->gameObject()->layer;
    return layer == Blast::kPlayerLayer || layer == Blast::kEnemyLayer || layer == Blast::kBreakableLayer ||
           layer == Blast::kAppleLayer;
}

// Runs on the trigger's instance but sets off the parent's, so the routine, damage and delay are
// those of the mine itself. This instance's own detonated flag stops a second collider from
// repeating the work.
void MineExplosion::OnTriggerEnter(engine::Collider* other) {
    if (!isRadiusCollider || detonated || !SetsOff(other)) return;
    detonated = true;
    engine::Transform* parent = transform()->parent();
    MineExplosion* mine = parent ? parent->gameObject()->GetComponent<MineExplosion>() : nullptr;
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
    if (!mine || mine->detonated) return;
    mine->triggered = true;
    mine->SetOff();
}

void MineExplosion::ApplyDamage(float) {
    if (!detonated) SetOff();
}

void MineExplosion::ChainReaction() {
    if (!isRadiusCollider && !detonated) SetOff();
}

void MineExplosion::SetOff() {
    detonated = true;
    for (auto* sphere : gameObject()->GetComponentsInChildren<engine::SphereCollider>())
        if (sphere->isTrigger) sphere->SetEnabled(false);
    StartRoutine("Detonate", Detonate());
}

engine::Routine MineExplosion::Detonate() {
    auto* sound = GetComponent<engine::AudioSource>();
    if (sound && beepFx) sound->PlayOneShot(beepFx);
    co_await engine::WaitForSeconds{damageDelay};
    explodePos = transform()->position();
    Blast::ShowEffect(explosionEffect.get(), explodePos, kShockwaveRaise, kOtherRaise,
                      engine::QuaternionMath::FromToRotation(engine::kVectorUp, transform()->up()));
    // Only the meshes go now; the object must live on to play the sound and finish the damage.
    Blast::HideMeshes(gameObject());
    if (sound) sound->clip = explosionFX;
    PlayPitched(sound, 0.75f);
    // Set even without an audio source, in which case FixedUpdate removes the mine at its next
    // step. No wait lies between here and the damage, so removal cannot come first.
    audioPlayed = true;
    HurtSurroundings();
    co_await engine::WaitForSeconds{damageDelay};
}

// Only what has a clear line to the mine's own collider is hurt; a wall or a crate between shields it.
void MineExplosion::HurtSurroundings() {
    auto* own = GetComponent<engine::BoxCollider>();
    Blast blast(explodePos, Blast::Enemies::CharacterDamage);
    for (engine::Collider* found : engine::Physics::OverlapSphere(explodePos, kReachFactor * radius, blastMask)) {
        if (found->gameObject() == gameObject()) continue;
        engine::RaycastHit hit;
        // The line runs from the target's position to the blast centre and must meet the mine's
        // box first. The blast mask therefore has to include the mine's own layer, or nothing is
        // hurt.
        if (!engine::Physics::Linecast(found->transform()->position(), explodePos, hit, blastMask)) continue;
        if (!own || hit.collider != own) continue;
        blast.Damage(found, explosionDamage);
        blast.Push(found, blastForce, radius);
    }
    // Disabled only after the loop, because each line check needs the box to hit.
    if (own) own->SetEnabled(false);
}

void MineExplosion::FixedUpdate() {
    if (isRadiusCollider) return;
    auto* sound = GetComponent<engine::AudioSource>();
    if (audioPlayed && !(sound && sound->isPlaying())) Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(MineExplosion);

}  // namespace game
