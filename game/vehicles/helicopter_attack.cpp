/*
 * Runs the turret attack on two tracks that StartAttackingMode starts and StopAttackingMode ends.
 * In Update the body turns to the player, and a sight ray decides whether the gun is pitched and
 * whether the timer toward a search runs. Beside it, StartShooting begins a burst of Shots at a
 * fixed interval, whatever the sight ray found, and each round in Shoot casts an aim ray of its
 * own before a pooled bullet leaves. HelicopterChase supplies the player, and
 * HelicopterStatesController the reach of both rays.
 */
#include "game/vehicles/helicopter_attack.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/weapons/bullet_pooling.h"
#include "game/vehicles/helicopter_animations.h"
#include "game/vehicles/helicopter_bullet.h"
#include "game/vehicles/helicopter_chase.h"
#include "game/vehicles/helicopter_movement.h"
#include "game/vehicles/helicopter_sound_manager.h"
#include "game/vehicles/helicopter_states_controller.h"

namespace game {

using engine::Vector3;
using engine::VectorMath;

namespace {
constexpr float kTurnRate = 10.f;  // sight ray, radians a second; the body's turn, slerp factor a second
// The most RotateTowards may change the direction's length in one call; the ray's reach is passed
// to Raycast separately.
constexpr float kRayStretch = 0.5f;
// Routines are stopped by name, so the start and the stop must use the same text.
constexpr const char* kShots = "Shots";
constexpr const char* kChangeToSearchMode = "ChangeToSearchMode";
}  // namespace

void HelicopterAttack::Reflect(engine::Reflection<HelicopterAttack>& r) {
    r.Field("layerMask", &HelicopterAttack::layerMask)
        .Field("turretPointTransform", &HelicopterAttack::turretPointTransform)
        .Field("turretGunTransform", &HelicopterAttack::turretGunTransform)
        .Field("minimumTurretRotation", &HelicopterAttack::minimumTurretRotation)
        .Field("maximumTurretRotation", &HelicopterAttack::maximumTurretRotation)
        .Field("heightOffset", &HelicopterAttack::heightOffset)
        .Field("bulletInstantiationTransform", &HelicopterAttack::bulletInstantiationTransform)
        .Field("ghostObject", &HelicopterAttack::ghostObject)
        .Field("inaccuracyDegree", &HelicopterAttack::inaccuracyDegree)
        .Field("rateBetweenBullets", &HelicopterAttack::rateBetweenBullets)
        .Field("rateBetweenShots", &HelicopterAttack::rateBetweenShots)
        .Field("numberOfBulletsPerShot", &HelicopterAttack::numberOfBulletsPerShot)
        .Field("secondsToStartSearching", &HelicopterAttack::secondsToStartSearching)
        .Field("helicopterStates", &HelicopterAttack::helicopterStates)
        .Field("helicopterMovement", &HelicopterAttack::helicopterMovement)
        .Field("helicopterChase", &HelicopterAttack::helicopterChase)
        .Field("helicopterAnimations", &HelicopterAttack::helicopterAnimations)
        .Field("helicopterSoundManager", &HelicopterAttack::helicopterSoundManager)
        .Field("bulletPooling", &HelicopterAttack::bulletPooling)
        .Field("playerTransform", &HelicopterAttack::playerTransform)
        .Field("attackDistance", &HelicopterAttack::attackDistance)
        .Field("checkForPlayerInSight", &HelicopterAttack::checkForPlayerInSight)
        .Field("waitStarted", &HelicopterAttack::waitStarted)
        .Field("playerInSight", &HelicopterAttack::playerInSight)
        .Method("StartAttackingMode", &HelicopterAttack::StartAttackingMode)
        .Method("StopAttackingMode", &HelicopterAttack::StopAttackingMode);
}

std::string HelicopterAttack::Validate() const {
    // The clamp in RotateTurretAndShoot needs its bounds in this order.
    if (minimumTurretRotation > maximumTurretRotation)
        return "minimumTurretRotation must not be above maximumTurretRotation";
    // The negated comparisons also turn away NaN, which a plain test for a value below 0 would let
    // through.
    if (!(rateBetweenBullets >= 0.f)) return "rateBetweenBullets must not be negative";
    if (!(rateBetweenShots > 0.f)) return "rateBetweenShots must be above 0";
    if (!(secondsToStartSearching >= 0.f)) return "secondsToStartSearching must not be negative";
    return {};
}

void HelicopterAttack::Start() {
    if (!helicopterStates) helicopterStates = GetComponent<HelicopterStatesController>();
    if (!helicopterMovement) helicopterMovement = GetComponent<HelicopterMovement>();
    if (!helicopterChase) helicopterChase = GetComponent<HelicopterChase>();
    if (!helicopterAnimations) helicopterAnimations = GetComponent<HelicopterAnimations>();
    if (!helicopterSoundManager) helicopterSoundManager = GetComponent<HelicopterSoundManager>();
    if (!bulletPooling) bulletPooling = GetComponent<BulletPooling>();
    // Unlike the references above, the player and the distance replace whatever was set. The
    // distance is read only here, so a later change in the controller does not reach the rays.
    if (helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
    if (helicopterStates) attackDistance = helicopterStates->GetChasingDistance();
}

void HelicopterAttack::StartAttackingMode() {
    checkForPlayerInSight = true;
    if (helicopterMovement) helicopterMovement->GoDownToAttack();
    if (helicopterAnimations) helicopterAnimations->StartFrontTilt();
    StartRoutine("StartShooting", StartShooting());
}

// The lost-sight timer keeps running: a helicopter that lost the player still starts its search.
void HelicopterAttack::StopAttackingMode() {
    checkForPlayerInSight = false;
    if (helicopterMovement) helicopterMovement->GoUpAgain();
    if (helicopterAnimations) helicopterAnimations->StopTilts();
    // Shots is a routine of its own, so ending the loop that starts it is not enough: it is
    // stopped by its own name, which cuts off a burst under way.
    StopRoutine("StartShooting");
    StopRoutine(kShots);
}

void HelicopterAttack::Update() {
    if (!checkForPlayerInSight) return;
    // Asked for again each frame, because the player may not have existed yet when Start ran.
    if (helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
    if (!playerTransform) return;
    TurnToPlayer();
    WatchPlayer();
}

// Turns the body about the vertical only, since the height difference is dropped. Each frame
// covers a share of the angle still left, so the turn slows as it closes: at 0.02 s a frame the
// share is 0.2, and 90 degrees off becomes 72, then 57.6.
void HelicopterAttack::TurnToPlayer() {
    Vector3 flat = playerTransform->position() - transform()->position();
    flat.y = 0.f;
    if (VectorMath::SqrMagnitude(flat) == 0.f) return;  // straight above: any heading will do
    const engine::Quaternion look = engine::QuaternionMath::LookRotation(flat);
    transform()->SetRotation(
        engine::QuaternionMath::Slerp(transform()->rotation(), look, kTurnRate * engine::Time::deltaTime()));
}

bool HelicopterAttack::SightRay(engine::Transform& turretPoint, const engine::Transform& player, float length,
                                int mask, engine::RaycastHit& hit) {
    const Vector3 origin = turretPoint.position();
    // The direction starts from where the turret point faced before this call, usually the
    // player's place a frame ago. At 0.02 s a frame it can swing by 0.2 radians, about 11.5
    // degrees, so a player who crosses a wider angle in that time is ahead of the ray.
    const Vector3 direction = VectorMath::RotateTowards(turretPoint.forward(), player.position() - origin,
                                                        kTurnRate * engine::Time::deltaTime(), kRayStretch);
    // Must come after the direction is taken: facing the player first would leave RotateTowards
    // nothing to turn, and the limit on the turn rate would have no effect.
    turretPoint.LookAt(player.position());
    return engine::Physics::Raycast(origin, direction, hit, length, mask);
}

// A ray that hits nothing tells nothing. Seeing the player stops the lost-sight timer; losing them after
// that starts it once.
void HelicopterAttack::WatchPlayer() {
    if (!turretPointTransform) return;
    if (!SightRay(*turretPointTransform, *playerTransform, attackDistance, layerMask, hit)) return;
    if (hit.collider->CompareTag("Player")) {
        playerInSight = true;
        // The flag is true while no timer runs. With a wait of 5 s: seen at 0 s sets it; a wall at
        // 2 s clears it and starts the timer; seen again at 4 s sets it and stops the timer. Had
        // the wall stayed in the way, the search would begin at 7 s.
        if (!waitStarted) {
            waitStarted = true;
            StopRoutine(kChangeToSearchMode);
        }
        RotateTurretAndShoot();
    } else {
        playerInSight = false;
        // Keeps later frames behind the same wall from starting the timer over. A player who has
        // not been seen at all starts none.
        if (waitStarted) {
            waitStarted = false;
            StartRoutine(kChangeToSearchMode, ChangeToSearchMode());
        }
    }
}

// Aims only: the gun's local pitch follows the player's height below the helicopter.
void HelicopterAttack::RotateTurretAndShoot() {
    if (!turretGunTransform) return;
    const Vector3 self = transform()->position();
    const Vector3 target = playerTransform->position();
    const float distance = VectorMath::Distance(self, target);
    if (distance == 0.f) return;
    // The height is divided by the straight-line distance, not the distance along the ground. From
    // 20 up and 40 away with no offset, atan(0.5) gives about 26.6 degrees, inside the default
    // limits of 5 and 30. Straight above the player the ratio is 1, and the 45 degrees are cut to
    // 30.
    const float pitch = std::atan((self.y - (target.y + heightOffset)) / distance) * engine::Mathf::Rad2Deg;
    Vector3 local = turretGunTransform->localEulerAngles();
    local.x = engine::Mathf::Clamp(pitch, minimumTurretRotation, maximumTurretRotation);
    turretGunTransform->SetLocalEulerAngles(local);
}

engine::Routine HelicopterAttack::ChangeToSearchMode() {
    // Sight is not checked again after the wait; WatchPlayer stops this routine by name when the
    // player reappears.
    co_await engine::WaitForSeconds{secondsToStartSearching};
    if (helicopterStates) helicopterStates->FromAttackToSearch();
}

// Loops until StopAttackingMode stops it. The interval runs from the start of one burst to the
// start of the next: with the defaults, 10 rounds 0.2 s apart take 2 s of the 5, leaving 3 s of
// quiet.
engine::Routine HelicopterAttack::StartShooting() {
    for (bool first = true;; first = false) {
        // Ends a burst that outlasts the interval, so two never overlap: 30 rounds 0.2 s apart
        // need 6 s and would be cut off at 5.
        if (!first) StopRoutine(kShots);
        StartRoutine(kShots, Shots());
        co_await engine::WaitForSeconds{rateBetweenShots};
    }
}

engine::Routine HelicopterAttack::Shots() {
    // The count is a float, so a fraction adds a round: 2.5 fires for i = 0, 1 and 2. Zero or less
    // fires none. The sound plays for each round, even when Shoot lets no bullet go.
    for (int i = 0; static_cast<float>(i) < numberOfBulletsPerShot; ++i) {
        Shoot();
        if (helicopterSoundManager) helicopterSoundManager->PlayShootingSound();
        co_await engine::WaitForSeconds{rateBetweenBullets};
        if (helicopterSoundManager) helicopterSoundManager->StopFxSound();
    }
}

// A shot leaves only when its aim ray, spread around the player, finds the player.
void HelicopterAttack::Shoot() {
    if (!playerTransform || !ghostObject || !bulletInstantiationTransform) return;
    const Vector3 target = playerTransform->position();
    // The offset that the inaccuracy angle makes at this range: 2 degrees at 50 units is about
    // 1.75 units.
    const float spread = std::tan(inaccuracyDegree * engine::Mathf::Deg2Rad) *
                         VectorMath::Distance(target, transform()->position());
    // Both factors are whole numbers, so the aim point lies whole steps of the spread away from
    // the player, along world x and y.
    const float rx = static_cast<float>(engine::Random::Range(-1, 2));
    const float ry = static_cast<float>(engine::Random::Range(-1, 2));
    ghostObject->SetPosition(target + Vector3(spread * rx, spread * ry, 0.f));
    ghostObject->LookAt(transform()->position());
    // Also sets the bullet's course, because Launch copies this transform's rotation; it has to
    // happen before the launch.
    bulletInstantiationTransform->LookAt(ghostObject->position());
    const Vector3 origin = bulletInstantiationTransform->position();
    engine::RaycastHit aim;
    // An aim point that leads the ray past the player, or into cover, drops the round instead of
    // sending a stray bullet.
    if (!engine::Physics::Raycast(origin, ghostObject->position() - origin, aim, attackDistance, layerMask)) return;
    if (!aim.collider->CompareTag("Player") || !bulletPooling) return;
    if (engine::GameObject* bullet = bulletPooling->GetBullet())
        HelicopterBullet::Launch(*bullet, *bulletInstantiationTransform, *bulletPooling);
}

ENGINE_REGISTER_COMPONENT(HelicopterAttack);

}  // namespace game
