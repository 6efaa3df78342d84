/*
 * Aims and fires a tank's turret at the player object its caller passes in. IsAiming turns the
 * head and runs the turret sound, while FireProjectile pitches the barrel, casts a ray along it
 * and chooses between a shot and the countdown to a search. Shot and countdown run as routines,
 * and the flags shoot and isPlayerLost keep repeated calls from starting a second one. Awake fills
 * in animators and sounds and Start finds the sibling components, so both come before the aiming
 * calls.
 */
#include "game/vehicles/attack_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_emitter.h"
#include "game/vehicles/tank_ai_controller.h"
#include "game/vehicles/tank_idle.h"
#include "game/vehicles/tank_movement.h"
#include "game/vehicles/tank_state_controller.h"
#include "game/weapons/proyectile_controller.h"

namespace game {

namespace {
// Degrees above the horizontal, up being positive. BarrelPitch clamps to them before it flips the
// sign, so its result lies between -60 and 5.
constexpr float kLowestAim = -5.f, kHighestAim = 60.f;

// Accepts null so that Awake can hand on a missing link of the tank's hierarchy without testing it
// first.
engine::Animator* AnimatorOf(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

// Shown again on every shot, so each one bursts anew.
void Emit(engine::GameObject* effect) {
    if (!effect) return;
    // Awake leaves the effects inactive, so the object is switched on before its emitters are
    // started.
    effect->SetActive(true);
    for (auto* emitter : effect->GetComponentsInChildren<engine::ParticleEmitter>()) emitter->SetEmit(true);
}
}  // namespace

void AttackController::Reflect(engine::Reflection<AttackController>& r) {
    r.Field("fireRate", &AttackController::fireRate)
        .Field("aiming", &AttackController::aiming)
        .Field("damage", &AttackController::damage)
        .Field("bulletSpeed", &AttackController::bulletSpeed)
        .Field("fireRange", &AttackController::fireRange)
        .Field("attackRange", &AttackController::attackRange)
        .Field("shoot", &AttackController::shoot)
        .Field("inaccuracyXYDegree", &AttackController::inaccuracyXYDegree)
        .Field("inaccuracyZDegree", &AttackController::inaccuracyZDegree)
        .Field("head", &AttackController::head)
        .Field("proyectile", &AttackController::proyectile)
        .Field("spawnPoint", &AttackController::spawnPoint)
        .Field("barrelAnim", &AttackController::barrelAnim)
        .Field("tankAnim", &AttackController::tankAnim)
        .Field("fireParticle", &AttackController::fireParticle)
        .Field("dustParticle", &AttackController::dustParticle)
        .Field("turretSound", &AttackController::turretSound)
        .Field("shootSound", &AttackController::shootSound)
        .Field("Aiming", &AttackController::Aiming)
        .Field("isLostTime", &AttackController::isLostTime)
        .Field("GhostObject", &AttackController::GhostObject)
        .Field("GhostObject2", &AttackController::GhostObject2)
        .Field("lastPlayerPos", &AttackController::lastPlayerPos)
        .Field("isPlayerLost", &AttackController::isPlayerLost)
        .Field("barrel", &AttackController::barrel)
        .Field("playerHeightOffset", &AttackController::playerHeightOffset)
        .Field("shellLifetime", &AttackController::shellLifetime)
        .Method("SetLostFalse", &AttackController::SetLostFalse)
        .Method("StopTurretSound", &AttackController::StopTurretSound);
}

std::string AttackController::Validate() const {
    // The negated comparison also rejects a NaN in either range, which a plain >= would let
    // through. Equal ranges fail too.
    if (!(fireRange < attackRange))
        return "fireRange must be below attackRange, got " + std::to_string(fireRange) + " and " +
               std::to_string(attackRange);
    if (!(shellLifetime > 0.f)) return "shellLifetime must be above 0, got " + std::to_string(shellLifetime);
    return {};
}

void AttackController::Awake() {
    shoot = true;
    engine::Transform* headTransform = head ? head->transform() : nullptr;
    engine::Transform* cannon = headTransform && headTransform->childCount() > 0 ? headTransform->GetChild(0) : nullptr;
    // References that are already assigned are kept. Otherwise the barrel animator is taken from
    // the first child of the head's first child and the tank animator from the head's parent, so
    // reordering those children changes what is found.
    if (!barrelAnim) barrelAnim = AnimatorOf(cannon && cannon->childCount() > 0 ? cannon->GetChild(0) : nullptr);
    if (!tankAnim) tankAnim = AnimatorOf(headTransform ? headTransform->parent() : nullptr);
    if (fireParticle) fireParticle->SetActive(false);
    if (dustParticle) dustParticle->SetActive(false);
    if (!turretSound && head) turretSound = head->GetComponent<engine::AudioSource>();
    if (!shootSound && spawnPoint) shootSound = spawnPoint->gameObject()->GetComponent<engine::AudioSource>();
    const auto* sounds = GetComponent<TankAIController>();
    if (turretSound) {
        if (sounds) turretSound->clip = sounds->Clip(TankAIController::kTurretClip);
        // IsAiming starts this sound only when it is silent and relies on the loop to keep it
        // going until StopTurretSound.
        turretSound->loop = true;
    }
    if (shootSound) {
        if (sounds) shootSound->clip = sounds->Clip(TankAIController::kShotClip);
        shootSound->loop = false;
    }
}

void AttackController::Start() {
    // Either may stay null on a tank without that component; the methods that use them test first.
    stateController_ = GetComponent<TankStateController>();
    tankIdle_ = GetComponent<TankIdle>();
}

void AttackController::IsAiming(engine::GameObject* player) {
    if (!player || !head) return;
    if (SideBlocked()) {
        if (tankIdle_) tankIdle_->IsNotAiming();
        return;
    }
    Aiming = true;
    // The direction is measured from the barrel when there is one, although it is the head that
    // turns.
    const engine::Vector3 from = barrel ? barrel->position() : head->transform()->position();
    TankMovement::TurnFlatToward(*head->transform(), player->transform()->position() - from, aiming);
    if (turretSound && !turretSound->isPlaying()) turretSound->Play();
}

// While firing, something other than an enemy right beside the muzzle turns the turret back home.
bool AttackController::SideBlocked() const {
    if (!spawnPoint) return false;
    const engine::Vector3 origin = spawnPoint->position();
    engine::RaycastHit hit;
    // The right ray is cast only when the left one misses, so hit describes the ray that struck.
    // It is read below only once hitSide is true.
    const bool hitSide = engine::Physics::Raycast(origin, -spawnPoint->right(), hit, kSideRay) ||
                         engine::Physics::Raycast(origin, spawnPoint->right(), hit, kSideRay);
    return hitSide && stateController_ &&
           stateController_->myAIState == TankStateController::AIStates::_Firing && !hit.gameObject()->CompareTag("Enemy");
}

void AttackController::FireProjectile(engine::GameObject* player) {
    if (!player || !spawnPoint || !barrel) return;
    const engine::Vector3 target = player->transform()->position();
    AimGhost(target);
    const engine::Vector3 euler = barrel->localEulerAngles();
    const float error = engine::Random::Range(-inaccuracyZDegree, inaccuracyZDegree);
    // The pitch is set before the ray is cast, so the ray follows the barrel with its error
    // included. A pitch of -11.5 with an error of 1.5 gives -13, a slightly higher barrel.
    barrel->SetLocalEulerAngles(engine::Vector3(BarrelPitch(target) - error, euler.y, euler.z));
    engine::RaycastHit hit;
    // The ray reaches 100 units by default. When it meets nothing, the call ends without firing
    // and without starting or cancelling the countdown.
    if (!engine::Physics::Raycast(spawnPoint->position(), barrel->forward(), hit, 2.f * fireRange)) return;
    // Written whenever the ray hits something, so IsLostCount uses the newest position and not the
    // one from when its wait began.
    lastPlayerPos = target;
    if (hit.gameObject()->CompareTag("Player")) {
        StopTurretSound();
        if (shoot) {
            // Cleared here and set again at the end of WaitAndShoot, so calls in between start no
            // further shot. fireRate is therefore a pause in seconds: 2 allows at most one shot
            // every two seconds.
            shoot = false;
            fireControl = StartRoutine("WaitAndShoot", WaitAndShoot(fireRate, spawnPoint->forward()));
        }
        SetLostFalse();
        return;
    }
    // The flag stays true after the countdown has run out, so another one can start only after
    // SetLostFalse.
    if (isPlayerLost) return;
    isPlayerLost = true;
    isLostTimer = StartRoutine("IsLostCount", IsLostCount());
}

// The aim point lands on the player or a spread away from it on either axis, and the muzzle faces it.
void AttackController::AimGhost(engine::Vector3 playerPosition) {
    if (!GhostObject) return;
    const float d = engine::VectorMath::Distance(playerPosition, transform()->position());
    // The offset grows with distance and so keeps the same angle: 5 degrees at 50 units gives
    // 0.0875 * 50, about 4.4 units. It is applied along the world's x and y axes.
    const float spread = std::tan(inaccuracyXYDegree * engine::Mathf::Deg2Rad) * d;
    const float rx = static_cast<float>(engine::Random::Range(-1, 2));
    const float ry = static_cast<float>(engine::Random::Range(-1, 2));
    GhostObject->SetPosition(playerPosition + engine::Vector3(spread * rx, spread * ry, 0.f));
    GhostObject->LookAt(transform());
    spawnPoint->LookAt(GhostObject.get());
}

float AttackController::BarrelPitch(engine::Vector3 playerPosition) const {
    const float d = engine::VectorMath::Distance(playerPosition, transform()->position());
    // Guards against dividing by zero and keeps asin within its domain. With the player at y 83.3,
    // an offset of 73.3 and a distance of 50, the sine is 0.2 and the result about -11.5 degrees.
    const float sine = d > 0.f ? std::clamp((playerPosition.y - playerHeightOffset) / d, -1.f, 1.f) : 0.f;
    return -std::clamp(std::asin(sine) * engine::Mathf::Rad2Deg, kLowestAim, kHighestAim);
}

void AttackController::SetLostFalse() {
    isPlayerLost = false;
    // Routines are stopped by name, so this string has to match the one FireProjectile passes to
    // StartRoutine.
    StopRoutine("IsLostCount");
}

void AttackController::StopTurretSound() {
    if (turretSound) turretSound->Stop();
}

// The shot comes first and the wait after it, so the pause delays the next shot and not this one.
engine::Routine AttackController::WaitAndShoot(float waitTime, engine::Vector3) {
    if (shootSound) shootSound->Play();
    engine::Debug::Log("FiredBullet", this);
    LaunchShell();
    for (engine::Animator* animator : {barrelAnim.get(), tankAnim.get()})
        if (animator) animator->SetTrigger("Fire");
    Emit(fireParticle.get());
    Emit(dustParticle.get());
    co_await engine::WaitForSeconds{waitTime};
    shoot = true;
}

void AttackController::LaunchShell() {
    engine::GameObject* shell = proyectile.Instantiate(spawnPoint->position(), spawnPoint->rotation());
    if (!shell) return;
    // Velocity follows the muzzle's forward axis, which AimGhost has turned toward the spread aim
    // point. Rigidbody and projectile component are each optional on the shell.
    if (auto* body = shell->GetComponent<engine::Rigidbody>()) body->SetVelocity(spawnPoint->forward() * bulletSpeed);
    if (auto* carried = shell->GetComponent<proyectileController>()) carried->damage = damage;
    Destroy(shell, shellLifetime);
}

// Runs to its end only if SetLostFalse does not stop it first, that is, if no ray meets the player
// for isLostTime seconds.
engine::Routine AttackController::IsLostCount() {
    co_await engine::WaitForSeconds{isLostTime};
    if (stateController_) {
        stateController_->isSearching = true;
        stateController_->myAIState = TankStateController::AIStates::_Searching;
    }
    if (GhostObject2) GhostObject2->SetPosition(lastPlayerPos);
}

ENGINE_REGISTER_COMPONENT(AttackController);

}  // namespace game
