/*
 * Plays what a shot looks and sounds like: a burst at the muzzle, then an impact, a sound and a
 * mark at the hit. The surface tag picks a table row of member pointers, and the current weapon
 * picks its gun or melee half, so ImpactEffects and BulletMarks choose by the same rules. Impacts
 * are existing objects moved to the hit, while marks are new objects attached to what was hit. The
 * chosen impact, sound, volume and mark stay in fields that the next hit overwrites.
 */
#include "game/weapons/weapon_effects.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {
constexpr float kBubblesBehindMuzzle = 0.2f;
constexpr float kTracerAheadOfMuzzle = 0.5f;
constexpr float kSparkDepth = 0.15f, kSpark2Lift = 0.075f, kBloodDepth = 0.4f;
// Lifts a mark off the surface, so that the two do not share a plane and flicker.
constexpr float kMarkLift = 0.025f;
constexpr int kAppleLayer = 9, kCharacterLayer = 13;  // living things raise no smoke or debris
constexpr float kPelletVolume = 0.35f, kSemiAutoVolume = 1.f, kAutoVolume = 0.8f;

// Aims the emitter along the shot from a point on the muzzle's axis and bursts it.
void Burst(engine::ParticleEmitter* emitter, const engine::Transform& muzzle, float along, engine::Vector3 direction) {
    // The position follows the muzzle's own axis and only the rotation follows the shot, so spread
    // turns the burst without shifting its origin.
    if (!emitter) return;
    emitter->transform()->SetPosition(muzzle.position() + muzzle.forward() * along);
    emitter->transform()->SetRotation(engine::QuaternionMath::FromToRotation(engine::kVectorForward, direction));
    emitter->Emit();
}

template <class T>
const T* PickFrom(const std::vector<T>& items) {
    // Relies on the integer Range leaving out its upper bound: three items need an index from 0 to
    // 2. An empty list gives null, which the callers read as no sound or no mark.
    return items.empty() ? nullptr : &items[engine::Random::Range(0, static_cast<int>(items.size()))];
}

bool LeavesNoMark(const engine::GameObject& go) {
    return go.CompareTag("NoHitMark") || go.CompareTag("PickUp") || go.CompareTag("Flesh") || go.CompareTag("Water");
}
}  // namespace

// A surface tag's impact, sounds and marks, for guns and for melee weapons. No marks: none is left.
struct WeaponEffects::Surface {
    // Pointers to members rather than values let one static table serve every instance, each
    // reading its own fields.
    const char* tag;
    Impact WeaponEffects::*gun;
    Sounds WeaponEffects::*gunSounds;
    Marks WeaponEffects::*gunMarks;
    Impact WeaponEffects::*melee;
    Sounds WeaponEffects::*meleeSounds;
    Marks WeaponEffects::*meleeMarks;
};

// Compares the tag with the rows in turn, case included. A tag without a row, such as "Sand", gets
// the dirt impact and the default sounds but no mark.
const WeaponEffects::Surface& WeaponEffects::SurfaceOf(const std::string& tag) {
    using W = WeaponEffects;
    // A row with no melee variant repeats the gun's field, as Water, Glass and Flesh do for their
    // impact. A null marks pointer is a valid entry, and BulletMarks tests for it before using it.
    static const Surface kSurfaces[] = {
        {"Dirt", &W::dirtImpact, &W::defaultImpactSounds, &W::dirtMarks, &W::dirtImpactMelee,
         &W::defaultImpactSoundsMelee, &W::dirtMarksMelee},
        {"Metal", &W::metalImpact, &W::metalImpactSounds, &W::metalMarks, &W::metalImpactMelee,
         &W::metalImpactSoundsMelee, &W::metalMarksMelee},
        {"Wood", &W::woodImpact, &W::woodImpactSounds, &W::woodMarks, &W::woodImpactMelee,
         &W::woodImpactSoundsMelee, &W::woodMarksMelee},
        {"Water", &W::waterImpact, &W::waterImpactSounds, nullptr, &W::waterImpact, &W::waterImpactSounds, nullptr},
        {"Glass", &W::glassImpact, &W::glassImpactSounds, &W::glassMarks, &W::glassImpact, &W::glassImpactSounds,
         nullptr},
        {"Flesh", &W::fleshImpact, &W::fleshImpactSounds, nullptr, &W::fleshImpact, &W::fleshImpactSoundsMelee,
         nullptr},
        {"Stone", &W::stoneImpact, &W::stoneImpactSounds, &W::stoneMarks, &W::stoneImpactMelee,
         &W::stoneImpactSoundsMelee, nullptr},
    };
    static const Surface kUntagged = {"", &W::dirtImpact, &W::defaultImpactSounds, nullptr, &W::dirtImpactMelee,
                                      &W::defaultImpactSoundsMelee, nullptr};
    for (const Surface& s : kSurfaces)
        if (tag == s.tag) return s;
    return kUntagged;
}

void WeaponEffects::Reflect(engine::Reflection<WeaponEffects>& r) {
    using W = WeaponEffects;
    r.Field("PlayerWeaponsComponent", &W::PlayerWeaponsComponent)
        .Field("WeaponBehaviorComponent", &W::WeaponBehaviorComponent)
        .Field("weaponObj", &W::weaponObj)
        .Field("dirtImpact", &W::dirtImpact)
        .Field("metalImpact", &W::metalImpact)
        .Field("woodImpact", &W::woodImpact)
        .Field("waterImpact", &W::waterImpact)
        .Field("glassImpact", &W::glassImpact)
        .Field("fleshImpact", &W::fleshImpact)
        .Field("stoneImpact", &W::stoneImpact)
        .Field("dirtImpactMelee", &W::dirtImpactMelee)
        .Field("metalImpactMelee", &W::metalImpactMelee)
        .Field("woodImpactMelee", &W::woodImpactMelee)
        .Field("stoneImpactMelee", &W::stoneImpactMelee)
        .Field("impactObj", &W::impactObj)
        .Field("tracerParticles", &W::tracerParticles)
        .Field("bubbleParticles", &W::bubbleParticles)
        .Field("arrowParticles", &W::arrowParticles)
        .Field("dirtMarks", &W::dirtMarks)
        .Field("metalMarks", &W::metalMarks)
        .Field("woodMarks", &W::woodMarks)
        .Field("glassMarks", &W::glassMarks)
        .Field("stoneMarks", &W::stoneMarks)
        .Field("dirtMarksMelee", &W::dirtMarksMelee)
        .Field("metalMarksMelee", &W::metalMarksMelee)
        .Field("woodMarksMelee", &W::woodMarksMelee)
        .Field("markObj", &W::markObj)
        .Field("defaultImpactSounds", &W::defaultImpactSounds)
        .Field("metalImpactSounds", &W::metalImpactSounds)
        .Field("woodImpactSounds", &W::woodImpactSounds)
        .Field("waterImpactSounds", &W::waterImpactSounds)
        .Field("glassImpactSounds", &W::glassImpactSounds)
        .Field("fleshImpactSounds", &W::fleshImpactSounds)
        .Field("stoneImpactSounds", &W::stoneImpactSounds)
        .Field("defaultImpactSoundsMelee", &W::defaultImpactSoundsMelee)
        .Field("metalImpactSoundsMelee", &W::metalImpactSoundsMelee)
        .Field("woodImpactSoundsMelee", &W::woodImpactSoundsMelee)
        .Field("fleshImpactSoundsMelee", &W::fleshImpactSoundsMelee)
        .Field("stoneImpactSoundsMelee", &W::stoneImpactSoundsMelee)
        .Field("hitSound", &W::hitSound)
        .Field("hitVolumeAmt", &W::hitVolumeAmt);
}

// The effects sit beside the weapon set under the player, not under it.
void WeaponEffects::Start() {
    PlayerWeaponsComponent = transform()->root()->gameObject()->GetComponentInChildren<PlayerWeapons>(true);
}

void WeaponEffects::BulletTracers(engine::Vector3 direction, const engine::Transform* MuzzleFlashTransform,
                                  bool submerged) {
    Tracers(tracerParticles.get(), direction, MuzzleFlashTransform, submerged);
}

void WeaponEffects::ArrowTracers(engine::Vector3 direction, const engine::Transform* MuzzleFlashTransform,
                                 bool submerged) {
    Tracers(arrowParticles.get(), direction, MuzzleFlashTransform, submerged);
}

// Under water the shot leaves bubbles just behind the muzzle instead of its trail.
void WeaponEffects::Tracers(engine::ParticleEmitter* trail, engine::Vector3 direction, const engine::Transform* muzzle,
                            bool submerged) const {
    // Without a muzzle there is no point to emit from. A missing emitter is dealt with in Burst.
    if (!muzzle) return;
    // The minus sign puts the bubbles 0.2 behind the muzzle, whereas the trail starts 0.5 in front
    // of it.
    if (submerged) Burst(bubbleParticles.get(), *muzzle, -kBubblesBehindMuzzle, direction);
    else Burst(trail, *muzzle, kTracerAheadOfMuzzle, direction);
}

void WeaponEffects::ImpactEffects(const engine::RaycastHit& hit) {
    const Surface& surface = SurfaceOf(hit.gameObject()->tag);
    const bool melee = Melee();
    // Stored before ShowImpact runs, because that method reads impactObj instead of taking a
    // parameter.
    impactObj = this->*(melee ? surface.melee : surface.gun);
    const auto* clip = PickFrom(this->*(melee ? surface.meleeSounds : surface.gunSounds));
    // An empty list clears the field, so the previous hit's sound is not played again.
    hitSound = clip ? *clip : nullptr;
    ShowImpact(hit);
    hitVolumeAmt = ShotVolume();
    if (hitSound) engine::AudioSource::PlayClipAtPoint(hitSound, hit.point, hitVolumeAmt);
}

void WeaponEffects::BulletMarks(const engine::RaycastHit& hit) {
    engine::GameObject* surfaceObject = hit.gameObject();
    const Surface& surface = SurfaceOf(surfaceObject->tag);
    // Must stay a pointer to member until it is tested, since rows without marks hold null here.
    const Marks WeaponEffects::*marks = Melee() ? surface.meleeMarks : surface.gunMarks;
    const engine::Template* mark = marks ? PickFrom(this->*marks) : nullptr;
    // An empty template replaces the last hit's mark, so a surface without marks ends at the next
    // test instead of repeating the old one.
    markObj = mark ? *mark : engine::Template();
    if (!markObj || LeavesNoMark(*surfaceObject)) return;
    // The holder keeps the mark's own size on a scaled object while it follows it.
    const engine::Vector3 at = hit.point + hit.normal * kMarkLift;
    engine::GameObject* holder = engine::GameObject::Create("Mark Holder");
    holder->transform()->SetPosition(at);
    holder->transform()->SetParent(surfaceObject->transform(), true);
    // Turns the mark's up axis onto the surface normal, so its template has to be built facing up.
    markObj.Instantiate(at, engine::QuaternionMath::FromToRotation(engine::kVectorUp, hit.normal), holder->transform());
}

Weapon* WeaponEffects::CurrentWeapon() {
    // The stored weapon is replaced only when the set has an active one; in between, the last
    // known weapon keeps deciding the effects. The result can still be null, and both callers
    // allow for that.
    if (PlayerWeaponsComponent && PlayerWeaponsComponent->activeWeapon)
        WeaponBehaviorComponent = PlayerWeaponsComponent->activeWeapon;
    return WeaponBehaviorComponent.get();
}

bool WeaponEffects::Melee() {
    // No weapon counts as a gun, so a hit then uses the gun half of the table.
    const Weapon* weapon = CurrentWeapon();
    return weapon && weapon->Melee();
}

float WeaponEffects::ShotVolume() {
    const Weapon* weapon = CurrentWeapon();
    if (!weapon) return kAutoVolume;
    // Tested before the fire mode, because every pellet that reaches ImpactEffects can play its
    // own sound. A semi-automatic weapon with eight projectiles therefore plays each hit at 0.35,
    // not at 1.
    if (weapon->projectileCount >= 2) return kPelletVolume;
    return weapon->semiAuto ? kSemiAutoVolume : kAutoVolume;
}

void WeaponEffects::ShowImpact(const engine::RaycastHit& hit) const {
    // A surface without an impact object still gets its sound, which ImpactEffects plays on its
    // own.
    if (!impactObj) return;
    const int layer = hit.gameObject()->layer;
    const bool living = layer == kAppleLayer || layer == kCharacterLayer;
    const engine::Quaternion facing = engine::QuaternionMath::FromToRotation(engine::kVectorUp, hit.normal);
    const engine::Camera* camera = engine::Camera::main();
    // Only the blood offset needs the view direction; without a main camera the world's forward
    // axis stands in.
    const engine::Vector3 cameraForward = camera ? camera->transform()->forward() : engine::kVectorForward;
    // The children are placed one by one and the parent stays where it is, because their offsets
    // differ. Children are recognised by object name, so renaming one in the impact loses its
    // offset or its exclusion on living targets.
    for (engine::Transform* child : impactObj->children()) {
        const std::string& name = child->gameObject()->name;
        if (living && (name == "SlowSmoke" || name == "FastSmoke" || name == "Debris")) continue;
        auto emitters = child->gameObject()->GetComponents<engine::ParticleEmitter>();
        // A child without emitters is left unmoved.
        if (emitters.empty()) continue;
        engine::Vector3 at = hit.point;
        // For a hit at height 2 on level ground, HitSpark goes to 1.85, just under the surface,
        // and HitSpark2 to 2.075, just above it. Blood moves 0.4 back against the camera's view
        // instead, so it does not depend on the surface's slope. Other names stay at the hit
        // point.
        if (name == "HitSpark") at -= hit.normal * kSparkDepth;
        else if (name == "HitSpark2") at += hit.normal * kSpark2Lift;
        else if (name == "BloodSplatter") at -= cameraForward * kBloodDepth;
        child->SetPosition(at);
        child->SetRotation(facing);
        for (engine::ParticleEmitter* emitter : emitters) emitter->Emit();
    }
}

ENGINE_REGISTER_COMPONENT(WeaponEffects);

}  // namespace game
