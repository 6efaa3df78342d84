#pragma once
#include <cstdint>
#include <string>

#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game {

class BulletPooling;

// The drone's gun: whether it sees the player, the aim at the player with its ray test, and the pooled bullets
// of the hover volleys (spread around the player) and of the figure-eight (straight along the gun).
class FlyingObjectAttack : public engine::Behaviour {
public:
    float listenerRange = 0.f, attackRange = 0.f, rangeToSearch = 0.f;
    engine::Ref<engine::Transform> turrenGunTransform;
    engine::Ref<engine::Transform> bulletInstantiationTransform;
    float heightOffset = 0.f;  // above the player's position, where the aim points
    engine::LayerMask layerMask;
    float minmumTurretRotation = 0.f, maximumTurretRotation = 0.f;  // gun pitch, degrees
    int32_t numberOfBulletsPerFire = 0;
    float fireRate = 0.f;    // pause after a hover volley
    float bulletRate = 0.f;  // between its bullets
    float inaccuracyDegree = 0.f;
    engine::Ref<engine::Transform> ghostObject;  // the aim point of a hover shot
    int32_t numberOfBulletsPerFireForEight = 0;
    float fireRateForEight = 0.f, bulletRateForEight = 0.f;
    float turretAngles = 0.f;  // gun pitch of the figure-eight shots, degrees
    float frontTiltDegrees = 0.f;
    engine::Ref<BulletPooling> bulletPooling;

    static void Reflect(engine::Reflection<FlyingObjectAttack>& r);
    std::string Validate() const;

    bool IsInSight(engine::Vector3 playerPosition);
    bool AimToPlayer(engine::Vector3 playerPosition);
    void Shoot(engine::Vector3 playerPosition);
    void Shoot2();

    float GetListenerRange() const { return listenerRange; }
    float GetAttackRange() const { return attackRange; }
    float GetRangeToSearch() const { return rangeToSearch; }
    int GetNumberOfBulletsPerFire() const { return numberOfBulletsPerFire; }
    float GetFireRate() const { return fireRate; }
    float GetBulletRate() const { return bulletRate; }
    int GetNumberOfBulletsPerFireEight() const { return numberOfBulletsPerFireForEight; }
    float GetFireRateForEight() const { return fireRateForEight; }
    float GetBulletRateForEight() const { return bulletRateForEight; }

private:
    void SetGunPitch(float degrees);
    // One pooled bullet from the spawn along its facing; nothing when the pool is empty.
    void FireBullet();
};

}  // namespace game
