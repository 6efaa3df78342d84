// The weapon's shots: the trigger and fire modes, the gates of a shot, the pellets cast from the camera and
// what their hits do.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/input_control.h"
#include "game/player/named_fields.h"
#include "game/player/smooth_mouse_look.h"
#include "game/player/stats.h"
#include "game/weapons/apple_fall.h"
#include "game/weapons/breakable_object.h"
#include "game/weapons/character_damage.h"
#include "game/weapons/explosive_object.h"
#include "game/weapons/mine_explosion.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_clips.h"
#include "game/weapons/weapon_effects.h"

namespace game {

using engine::Physics;
using engine::Random;
using engine::Time;
using engine::Vector3;

namespace {
// The growth of recoil over a long string of fire: n^1.2 / divisor for the n-th shot past the free ones.
float RecoilGrowth(int shotsFired, int shotsBeforeRecoil, float divisor) {
    // Callers use this only once shotsFired exceeds shotsBeforeRecoil, so the base is at least 2.
    // With three free shots, a count of 4 gives 2^1.2, about 2.3, and a count of 8 gives 6^1.2,
    // about 8.6, each before the division.
    return std::pow(static_cast<float>(shotsFired - shotsBeforeRecoil + 1), 1.2f) / divisor;
}
}  // namespace

bool Weapon::RawTrigger() const {
    // The F key works beside the input component and also when there is none.
    return (InputComponent && InputComponent->fireHold) || engine::Input::GetKey(engine::KeyCode::F);
}

// A trigger refused under water counts as released until it really is.
bool Weapon::TriggerHeld() const { return !waterFireState && RawTrigger(); }

bool Weapon::CanBurst() const {
    return canShoot && !reloading && !Switching() && !SprintClipPast(0.35f) && Time::time() - startTime >= readyTime;
}

// Turns the held trigger into calls of Fire, which applies its own gates, so calling it on every
// frame is fine. Semi-automatic fire needs a release between shots, automatic fire needs none, and
// a burst runs on after the trigger is let go.
void Weapon::ReadFireInput() {
    const bool pressed = TriggerHeld();
    if (!pressed) {
        semiState = false;
        burstHold = false;
    } else if (semiAuto) {
        if (!semiState) {
            Fire();
            // Set after the call, because Fire refuses a semi-automatic weapon whose semiState is
            // already true. It is set even if Fire refused, so the trigger must be released before
            // the next try.
            semiState = true;
        }
    } else if (!burstFire) {
        Fire();  // automatic: the interval gate sets the rate
    } else if (!burstState && !burstHold) {
        burstState = true;
        // burstHold stays set until release, so a trigger kept down cannot start a second burst.
        if (burstShotsFired < burstShots) burstHold = true;
    }
    if (!burstState) return;
    if (!CanBurst()) {
        burstState = false;
        burstShotsFired = 0;
    }
    // With burstShots at 3, Fire is called each frame until FireOneShot has counted three shots.
    // The burst then waits for the release, which clears the count for the next one.
    if (burstShotsFired < burstShots) {
        Fire();
    } else if (!pressed) {
        burstState = false;
        burstShotsFired = 0;
    }
}

// With burstAndAuto the cycle is semi-automatic, burst, automatic; without it semi-automatic and the weapon's
// own burst setting take turns.
void Weapon::SwitchFireMode() {
    if (!InputComponent) return;
    if (!InputComponent->fireModePress && !InputComponent->xboxDpadUpPress) {
        // Armed again only while both buttons are up, so one press makes one step however long it
        // lasts.
        fireModeState = true;
        return;
    }
    // A refusal here leaves fireModeState armed, so a button still held when the reload ends takes
    // effect then.
    if (!fireModeState || !canShoot || reloading || SprintClipPast(0.35f)) return;
    burstState = false;
    burstShotsFired = 0;
    if (!fireModeSelectable) return;
    fireModeState = false;
    // Kept before the change, because the flash fade below depends on the mode being left.
    const bool wasSemiAuto = semiAuto;
    if (semiAuto) {
        semiAuto = false;
        if (burstAndAuto && !burstFire) burstFire = true;
    } else if (burstAndAuto && burstFire) {
        burstFire = false;
    } else {
        semiAuto = true;
    }
    // Leaving semi-automatic the flash fades as in automatic fire; any other step fades it as a single shot's.
    muzzleFlashReduction = FlashReduction(!wasSemiAuto);
    PlayOther(noammoSnd, 1.f);
}

void Weapon::Fire() {
    const float now = Time::time();
    // The cheap refusals come first and are silent: empty, trigger not released, last reload, or
    // interval not yet over.
    if (bulletsLeft < 1 || (semiAuto && semiState) || lastReload || now - shootStartTime < fireRate()) return;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (walker && walker->holdingBreath && (!fireableUnderwater || walker->lowerGunForSwim)) {
        // Clearing cantFireState keeps the click from repeating on each frame. Setting
        // waterFireState makes TriggerHeld report a release, so ReadFireInput ends its hold states
        // although the trigger is still down.
        if (cantFireState) {
            PlayOther(noammoSnd, 1.f);
            cantFireState = false;
            waterFireState = true;
        }
        return;
    }
    // Recovered stands last because it also changes state; it runs only when every other gate has
    // passed.
    if (!ReloadAllowsShot() || !canShoot || Switching() || !Recovered()) return;
    StartRoutine("FireOneShot", FireOneShot());
    StopRoutine("Reload");
    SetReloading(false);
    if (otherfx) otherfx->clip = nullptr;
    // Melee weapons neither flash nor add to the count that drives recoil growth.
    if (!Melee()) {
        MuzzFlash();
        ++bulletsJustFired;
    }
    // A twentieth of a frame early, so an interval equal to the frame time is not lost to rounding.
    shootStartTime = now - Time::deltaTime() / 20.f;
    shooting = true;
}

// A shell weapon may fire into its own reload once it holds two loads and the last one has settled.
bool Weapon::ReloadAllowsShot() const {
    if (!ShellByShell()) return !reloading;
    if (!reloading) return bulletsLeft > 0;
    return bulletsLeft >= 2 * bulletsToReload && Time::time() - reloadEndTime > reloadTime;
}

// Besides answering, this updates recoveryTimeAmt and clears the shell count of a shell weapon.
// Both waits must be exceeded: 0.2 or 0.4 seconds since recoveryTime, and readyTime since
// startTime.
bool Weapon::Recovered() {
    const float now = Time::time();
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
    if (ShellByShell()) bulletsReloaded = 0;
    return now - recoveryTime > recoveryTimeAmt && now - startTime > readyTime;
}

// A routine, because a swing has to wait between its clip and its cast. Any other shot never
// suspends here, so its ammunition, kick and pellets are handled in one go.
engine::Routine Weapon::FireOneShot() {
    if (!canShoot) co_return;
    if (heldProjectileMesh) StartRoutine("HideProjectile", HideProjectile());
    if (firefx && firefx->clip && firefx->volume > 0.f) {
        const float ts = Time::timeScale();
        // The pitch follows the time scale, so slow motion deepens the shot: at half speed it lies
        // between 0.48 and 0.5.
        firefx->pitch = Random::Range(0.96f * ts, ts);
        // Offsets the source's own volume where the two multiply: at 0.6 the scale is 1.5 and the
        // product 0.9. The test above keeps a zero volume out of the division.
        firefx->PlayOneShot(firefx->clip, 0.9f / firefx->volume);
    }
    // Reset for each shot, because HitObject shows the flesh impact only when the count is exactly
    // 1.
    hitCount = 0;
    // A thrown weapon can count as melee, yet it uses ammunition and casts like a gun.
    const bool swing = Melee() && !ThrowAnim;
    if (swing) {
        SwingMelee();
        co_await engine::WaitForSeconds{meleeSwingDelay};
    } else {
        PlayShotClip();
        WeaponKick();
        // Counted here and not in Fire, so a refused shot costs neither a round nor a place in the
        // burst.
        --bulletsLeft;
        if (burstFire) ++burstShotsFired;
    }
    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        // Each pellet draws its own spread. Unit length matters, because the direction is later
        // multiplied by the range and by the projectile's step.
        const Vector3 direction = engine::VectorMath::Normalize(SprayDirection());
        // An arrow's trail is emitted for every projectile, hit or miss; a bullet's tracer comes
        // from HitObject and so needs a hit.
        if (shootsArrows && WeaponEffectsComponent)
            WeaponEffectsComponent->ArrowTracers(direction, muzzleFlash.get(), Submerged());
        if (swing) CastMelee(direction);
        else CastPellet(direction);
    }
}

void Weapon::SwingMelee() {
    const char* camera = swingSide ? "CameraMeleeSwingRight" : "CameraMeleeSwingLeft";
    WeaponClips::Replay(CameraClips(), camera, swingSide ? 1.7f : 1.6f, 0.35f);
    WeaponClips::Replay(Model(), swingSide ? "MeleeSwingRight" : "MeleeSwingLeft", fireAnimSpeed, 0.1f);
    // The side flips after both clips have started, so camera and model swing the same way. A
    // one-sided weapon keeps its side.
    if (!oneSided) swingSide = !swingSide;
}

void Weapon::PlayShotClip() {
    if (ThrowAnim) {
        WeaponClips::Replay(CameraClips(), "CameraMeleeSwingRight", 1.7f, 0.35f);
        WeaponClips::Replay(Model(), "MeleeSwingRight", fireAnimSpeed, 0.1f);
    } else {
        WeaponClips::Replay(Model(), "Fire", fireAnimSpeed, 0.35f);
    }
}

// A ray that meets water goes on below the surface, where it can still hit.
void Weapon::CastPellet(Vector3 direction) {
    if (!mainCamTransform) return;
    const Vector3 origin = mainCamTransform->position();
    engine::RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, range(), bulletMask)) {
        // On a miss the visible projectile flies to the end of the range.
        FireProjectile(origin + direction * range(), direction);
        return;
    }
    HitObject(hit, direction);
    engine::RaycastHit below;
    // The second ray starts at the water with the full range again: with a range of 100 and water
    // at 30, it can reach 130 in all. The visible projectile still ends at the surface.
    if (hit.collider->CompareTag("Water") && Physics::Raycast(hit.point, direction, below, range(), liquidMask))
        HitObject(below, direction);
    FireProjectile(hit.point, direction);
}

// A shape cast leaves out what overlaps its start, so a blade pressed against a target falls back to a ray.
void Weapon::CastMelee(Vector3 direction) {
    if (!mainCamTransform) return;
    const Vector3 origin = mainCamTransform->position();
    // A third of the player's capsule radius; without a capsule, 0.5 / 3 gives about 0.17.
    const float radius = (capsule ? capsule->radius : 0.5f) / 3.f;
    const float heightMod = FPSWalkerComponent ? FPSWalkerComponent->playerHeightMod : 0.f;
    engine::RaycastHit hit;
    // The sweep reaches further as playerHeightMod grows: a range of 2 with a modifier of 0.5
    // gives 2.5. The fallback ray keeps the plain range.
    if (Physics::SphereCast(origin, radius, direction, hit, range() + range() * heightMod * 0.5f, bulletMask) ||
        Physics::Raycast(origin, direction, hit, range(), bulletMask))
        HitObject(hit, direction);
}

Vector3 Weapon::SprayDirection() {
    // Semi-automatic fire tightens the spread only on a weapon whose mode can be selected. A
    // spread of 3 becomes 1.5 from the hip, 1 when zoomed in another mode and 0.6 when zoomed in
    // semi-automatic; crouching then takes off a quarter.
    const bool semiSelected = fireModeSelectable && semiAuto;
    float spread = shotSpread;
    if (Zoomed() && !Melee()) spread = semiSelected ? spread / 5.f : spread / 3.f;
    else if (semiSelected) spread *= 0.5f;
    shotSpreadAmt = FPSWalkerComponent && FPSWalkerComponent->crouched ? spread * 0.75f : spread;
    float m = 1.f;
    if (useRecoilIncrease)
        m = bulletsJustFired > shotsBeforeRecoil ? RecoilGrowth(bulletsJustFired, shotsBeforeRecoil, aimDirRecoilIncrease)
                                                 : 1.2f;
    // Maps a random value from 0 to 1 onto +1 to -1. The two axes are drawn separately, so the
    // pattern is square, and with z at 1 an offset of 0.1 tilts the shot by about 5.7 degrees.
    const float x = m * shotSpreadAmt * (1.f - 2.f * Random::value());
    const float y = m * shotSpreadAmt * (1.f - 2.f * Random::value());
    return transform()->TransformDirection(Vector3(x, y, 1.f));
}

void Weapon::HitObject(const engine::RaycastHit& hit, Vector3 direction) {
    // Dividing by the step length makes the push independent of the physics rate: a force acting
    // over one step adds force / 100 of momentum. Bodies without gravity are not pushed.
    if (hit.rigidbody && hit.rigidbody->useGravity)
        hit.rigidbody->AddForceAtPosition(force * direction / (Time::fixedDeltaTime() * 100.f), hit.point);
    // Damage comes before the effects check, so a weapon without an effects component still hurts
    // its target.
    DamageByLayer(hit.collider->gameObject(), direction);
    const bool flesh = hit.collider->CompareTag("Flesh");
    if (flesh) ++hitCount;
    if (!WeaponEffectsComponent) return;
    if (!Melee() && !shootsArrows) WeaponEffectsComponent->BulletTracers(direction, muzzleFlash.get(), Submerged());
    // One flesh impact per shot, however many pellets find the body.
    if (flesh) {
        if (hitCount == 1) WeaponEffectsComponent->ImpactEffects(hit);
        return;
    }
    WeaponEffectsComponent->ImpactEffects(hit);
    WeaponEffectsComponent->BulletMarks(hit);
}

// Looks for the receiver on the hit object itself, and only for the component types its layer
// calls for. A layer not listed takes no damage.
void Weapon::DamageByLayer(engine::GameObject* target, Vector3 direction) {
    const float amount = static_cast<float>(damage());
    const Vector3 from = mainCamTransform ? mainCamTransform->position() : transform()->position();
    switch (target->layer) {
        case kAppleLayer:
            if (auto* apple = target->GetComponent<AppleFall>()) apple->ApplyDamage(amount);
            break;
        case kCharacterLayer:
            if (auto* soldier = target->GetComponent<CharacterDamage>()) soldier->ApplyDamage(amount, direction, from);
            // Not an alternative to the line above: an object carrying both components passes the
            // damage to each.
            if (auto* health = target->GetComponent<game::Stats>()) health->Damage(amount, direction, from);
            break;
        case kVehicleLayer: {
            // Vehicles take the hit through the class they carry, whichever of the three it is.
            engine::Component* vehicle = NamedFields::Find(target, "TankDamaged");
            if (!vehicle) vehicle = NamedFields::Find(target, "HelicopterDamage");
            if (!vehicle) vehicle = NamedFields::Find(target, "FlyingObjectDamaged");
            if (vehicle) engine::TypeRegistry::Call(*vehicle, "ApplyDamage", amount);
            break;
        }
        case kPropLayer:
            // Here only the first component found takes the damage, in this order.
            if (auto* prop = target->GetComponent<BreakableObject>()) prop->ApplyDamage(amount);
            else if (auto* barrel = target->GetComponent<ExplosiveObject>()) barrel->Damage(amount);
            else if (auto* mine = target->GetComponent<MineExplosion>()) mine->ApplyDamage(amount);
            break;
        default:
            break;
    }
}

float Weapon::KickFactor() const {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool moving = walker && (walker->inputX != 0.f || walker->inputY != 0.f);
    return walker && walker->crouched && moving ? 2.75f : 1.75f;
}

void Weapon::WeaponKick() {
    const bool prone = FPSWalkerComponent && FPSWalkerComponent->prone;
    // Zooming or lying prone lowers a gun's factor to 1. Otherwise, and always for melee, it is
    // 1.75, or 2.75 when crouched and moving.
    const float f = (Zoomed() || prone) && !Melee() ? 1.f : KickFactor();
    kickUpAmt = kickUp * f;
    kickSideAmt = kickSide * f;
    // Sideways the kick may go either way, but upwards it is never below 1.5 times the amount: a
    // kickUp of 2 at factor 1.75 gives 5.25 to 7.
    float side = Random::Range(-2.f * kickSideAmt, 2.f * kickSideAmt);
    float up = Random::Range(1.5f * kickUpAmt, 2.f * kickUpAmt);
    if (mainCamTransform) {
        kickRotation = engine::QuaternionMath::Euler(mainCamTransform->localEulerAngles() - Vector3(up, side, 0.f));
        // Goes only a tenth of the way to kickRotation, so a kick of 6 degrees moves the camera by
        // about 0.6.
        mainCamTransform->SetLocalRotation(
            engine::QuaternionMath::Slerp(mainCamTransform->localRotation(), kickRotation, 0.1f));
    }
    // Scaled down only now, because the camera kick above uses the full values.
    side *= 0.25f;
    up *= 0.125f;
    if (!useViewClimb) return;
    float climbUp = up * viewClimbUp;
    // viewClimbRight is a steady drift, while the side term changes its sign at random.
    float climbSide = viewClimbRight + side * viewClimbSide;
    if (useRecoilIncrease) {
        // Prone holds the factor at 0.5 however long the fire lasts. Otherwise the free shots use
        // 1.2, which scales the climb by 0.2 upwards and 0.6 sideways, until the growth takes
        // over.
        const float k = prone ? 0.5f
                        : bulletsJustFired <= shotsBeforeRecoil
                            ? 1.2f
                            : RecoilGrowth(bulletsJustFired, shotsBeforeRecoil, viewKickIncrease);
        climbUp *= k / 6.f;
        climbSide *= k * 0.5f;
    }
    // Both fields may refer to the same component; the second is then dropped, so the recoil is
    // not added twice.
    SmoothMouseLook* second = aimingSmoothmouseLook != MouseLookComponent ? aimingSmoothmouseLook.get() : nullptr;
    for (SmoothMouseLook* look : {MouseLookComponent.get(), second}) {
        if (!look) continue;
        if (viewClimbUp > 0.f) look->recoilY += climbUp;
        if (viewClimbSide > 0.f || viewClimbRight > 0.f) look->recoilX += climbSide;
    }
}

void Weapon::FireProjectile(Vector3 target, Vector3 direction) {
    if (projectileObj) StartRoutine("_FireProjectile", _FireProjectile(target, direction));
}

// Only a visual: the ray has already delivered the damage.
engine::Routine Weapon::_FireProjectile(Vector3 target, Vector3 direction) {
    // Held in a Ref and tested again after each wait, because the object may be destroyed
    // elsewhere during the flight.
    engine::Ref<engine::GameObject> flying(projectileObj.Instantiate());
    if (!flying || !mainCamTransform) co_return;
    const Vector3 start = mainCamTransform->position();
    flying->transform()->SetPosition(start);
    const float distance = engine::VectorMath::SqrMagnitude(target - start);
    while (flying && engine::VectorMath::SqrMagnitude(flying->transform()->position() - start) < distance) {
        // projectileSpeed is a distance per frame. With a speed of 2 and a target 5 away, the
        // object stops after three steps at 6, and the impact is placed at the target itself.
        flying->transform()->SetPosition(flying->transform()->position() + direction * projectileSpeed);
        co_await engine::NextFrame{};
    }
    if (flying) Destroy(flying.get());
    ShowImpact(target);
}

void Weapon::ShowImpact(Vector3 position) {
    if (!impactObj) return;
    if (engine::GameObject* impact = impactObj.Instantiate(position, engine::QuaternionMath::Identity()))
        Destroy(impact, impactDuration);
}

engine::Routine Weapon::HideProjectile() {
    // Not null at this point, as FireOneShot tests it before starting the routine; after the wait
    // it has to be tested again.
    heldProjectileMesh->SetActive(false);
    co_await engine::WaitForSeconds{reloadTime * 0.9f};
    // The mesh returns after nine tenths of the reload time. The ammunition is read only then, so
    // the hand stays empty if none is left.
    if (heldProjectileMesh && ammo > 0) heldProjectileMesh->SetActive(true);
}

}  // namespace game
