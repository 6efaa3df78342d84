/*
 * Aims the drone's gun at the player, tests by ray whether the player can be seen or hit, and
 * launches pooled bullets. IsInSight and AimToPlayer both turn the gun as well as answer, so
 * calling them has an effect even when the result is false. Shoot and Shoot2 point the shot in
 * their own ways and meet in FireBullet. Timing and volley lengths are only stored here; the
 * states controller reads them and spaces the shots. The gun, bullet spawn and ghost object are
 * used without null checks, and that controller disables itself at start when one is unset.
 */
#include "game/vehicles/flying_object_attack.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "game/vehicles/flying_object_animations.h"
#include "game/vehicles/helicopter_bullet.h"
#include "game/weapons/bullet_pooling.h"

namespace game {

using engine::Mathf;
using engine::Vector3;
using engine::VectorMath;

namespace {
// Multiplied by the frame time in IsInSight: at 60 frames a second the ray may lead the gun's old
// facing by 10 / 60, about 0.17 radians or 9.5 degrees.
constexpr float kSightTurnRadiansPerSecond = 10.f;
}

void FlyingObjectAttack::Reflect(engine::Reflection<FlyingObjectAttack>& r) {
    r.Field("listenerRange", &FlyingObjectAttack::listenerRange)
        .Field("attackRange", &FlyingObjectAttack::attackRange)
        .Field("rangeToSearch", &FlyingObjectAttack::rangeToSearch)
        .Field("turrenGunTransform", &FlyingObjectAttack::turrenGunTransform)
        .Field("bulletInstantiationTransform", &FlyingObjectAttack::bulletInstantiationTransform)
        .Field("heightOffset", &FlyingObjectAttack::heightOffset)
        .Field("layerMask", &FlyingObjectAttack::layerMask)
        .Field("minmumTurretRotation", &FlyingObjectAttack::minmumTurretRotation)
        .Field("maximumTurretRotation", &FlyingObjectAttack::maximumTurretRotation)
        .Field("numberOfBulletsPerFire", &FlyingObjectAttack::numberOfBulletsPerFire)
        .Field("fireRate", &FlyingObjectAttack::fireRate)
        .Field("bulletRate", &FlyingObjectAttack::bulletRate)
        .Field("inaccuracyDegree", &FlyingObjectAttack::inaccuracyDegree)
        .Field("ghostObject", &FlyingObjectAttack::ghostObject)
        .Field("numberOfBulletsPerFireForEight", &FlyingObjectAttack::numberOfBulletsPerFireForEight)
        .Field("fireRateForEight", &FlyingObjectAttack::fireRateForEight)
        .Field("bulletRateForEight", &FlyingObjectAttack::bulletRateForEight)
        .Field("turretAngles", &FlyingObjectAttack::turretAngles)
        .Field("flyingObjectAnimations", &FlyingObjectAttack::flyingObjectAnimations)
        .Field("frontTiltDegrees", &FlyingObjectAttack::frontTiltDegrees)
        .Field("bulletPooling", &FlyingObjectAttack::bulletPooling);
}

// Gives the first problem found, or an empty string. The clamp in AimToPlayer needs its lower
// limit not above its upper one. A count of 0 is allowed: such a volley fires nothing and only
// waits out its pause.
std::string FlyingObjectAttack::Validate() const {
    if (minmumTurretRotation > maximumTurretRotation)
        return "minmumTurretRotation must not be above maximumTurretRotation (" +
               std::to_string(minmumTurretRotation) + " > " + std::to_string(maximumTurretRotation) + ")";
    if (numberOfBulletsPerFire < 0) return "numberOfBulletsPerFire must not be negative";
    if (numberOfBulletsPerFireForEight < 0) return "numberOfBulletsPerFireForEight must not be negative";
    return {};
}

void FlyingObjectAttack::Start() {
    // A reference already set is kept. The lookup may still find nothing, which AimToPlayer allows
    // for.
    if (!flyingObjectAnimations) flyingObjectAnimations = GetComponent<FlyingObjectAnimations>();
}

// The ray goes where the gun was turning, a step behind the gun itself, which snaps onto the player.
bool FlyingObjectAttack::IsInSight(Vector3 playerPosition) {
    engine::Transform* gun = turrenGunTransform.get();
    // The direction has to be worked out before LookAt below, since afterwards forward() would
    // already point at the player and the ray would lose its lag.
    const Vector3 direction =
        VectorMath::RotateTowards(gun->forward(), playerPosition - gun->position(),
                                  kSightTurnRadiansPerSecond * engine::Time::deltaTime(), 0.5f);
    gun->LookAt(playerPosition);
    engine::RaycastHit hit;
    // Whatever the ray meets on layerMask decides: a hit without the Player tag counts as not
    // seen. The collider is read only after a successful cast, as hit holds nothing useful
    // otherwise.
    return engine::Physics::Raycast(gun->position(), direction, hit, listenerRange, layerMask) &&
           hit.collider->CompareTag("Player");
}

// The gun sits on the model, so its pitch leaves out the model's forward tilt.
bool FlyingObjectAttack::AimToPlayer(Vector3 playerPosition) {
    // Without the animations component the tilt keeps its last value, which may be the one set as
    // a field.
    if (flyingObjectAnimations) frontTiltDegrees = flyingObjectAnimations->GetFrontTiltDegrees();
    const Vector3 drone = transform()->position();
    const float rise = drone.y - (playerPosition.y + heightOffset);
    // A drone above the aim height gets a positive pitch. With a rise of 10 and a distance of 20
    // it is atan(0.5), about 26.6 degrees; a forward tilt of 10 leaves 16.6 for the gun, which is
    // then held within the turret limits.
    const float pitch = Mathf::Rad2Deg * std::atan(rise / VectorMath::Distance(drone, playerPosition));
    SetGunPitch(Mathf::Clamp(pitch - frontTiltDegrees, minmumTurretRotation, maximumTurretRotation));
    const Vector3 gun = turrenGunTransform->position();
    engine::RaycastHit hit;
    // The ray runs from the gun straight to the player's position, not along the clamped pitch, so
    // a gun held at its limit does not by itself fail the test. Beyond attackRange there is no hit
    // and so no aim.
    if (!engine::Physics::Raycast(gun, playerPosition - gun, hit, attackRange, layerMask)) return false;
    engine::Debug::LogDebug("RAYCAST TAG: " + hit.collider->tag(), this);
    return hit.collider->CompareTag("Player");
}

// The bullet goes at the player or one spread step beside, above or below, so a volley peppers the area.
void FlyingObjectAttack::Shoot(Vector3 playerPosition) {
    // The step grows with distance, which keeps the angle of error the same: 5 degrees at a
    // distance of 20 gives tan(5) * 20, about 1.75.
    const float spread =
        std::tan(inaccuracyDegree * Mathf::Deg2Rad) * VectorMath::Distance(playerPosition, transform()->position());
    // The two draws are independent, so a shot can be off on both axes at once or on neither. The
    // offset lies on the world x and y axes.
    const float rx = static_cast<float>(engine::Random::Range(-1, 2));
    const float ry = static_cast<float>(engine::Random::Range(-1, 2));
    ghostObject->SetPosition(playerPosition + Vector3(spread * rx, spread * ry, 0.f));
    ghostObject->LookAt(transform()->position());
    // The spawn must be turned before FireBullet, because the bullet leaves along its facing.
    bulletInstantiationTransform->LookAt(ghostObject.get());
    FireBullet();
}

void FlyingObjectAttack::Shoot2() {
    // The pitch comes straight from turretAngles, without the turret limits and without regard to
    // where the player is.
    SetGunPitch(turretAngles);
    FireBullet();
}

void FlyingObjectAttack::SetGunPitch(float degrees) {
    // The local y and z angles are written back as read, so only the pitch changes.
    const Vector3 angles = turrenGunTransform->localEulerAngles();
    turrenGunTransform->SetLocalEulerAngles(Vector3(degrees, angles.y, angles.z));
}

void FlyingObjectAttack::FireBullet() {
    engine::GameObject* bullet = bulletPooling ? bulletPooling->GetBullet() : nullptr;
    // An unset pool ends here too. The shot is dropped, not put off: the volley loop in the states
    // controller still counts it and waits as usual.
    if (!bullet) return;
    HelicopterBullet::Launch(*bullet, *bulletInstantiationTransform, *bulletPooling);
}

ENGINE_REGISTER_COMPONENT(FlyingObjectAttack);

}  // namespace game
