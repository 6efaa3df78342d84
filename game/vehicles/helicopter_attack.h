#pragma once
#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class Transform;
}

namespace game {

class BulletPooling;
class HelicopterAnimations;
class HelicopterChase;
class HelicopterMovement;
class HelicopterSoundManager;
class HelicopterStatesController;

// The turret attack: the helicopter hovers low, turns to the player, pitches its gun at them and fires
// bursts while its sight ray keeps finding them; losing them for secondsToStartSearching starts a search.
class HelicopterAttack : public engine::Behaviour {
public:
    engine::LayerMask layerMask;  // what the sight and aim rays can hit
    engine::Ref<engine::Transform> turretPointTransform;  // the sight ray's origin, turned to face the player
    engine::Ref<engine::Transform> turretGunTransform;  // pitched toward the player
    float minimumTurretRotation = 5.f;
    float maximumTurretRotation = 30.f;
    float heightOffset = 0.f;  // added to the player's height for the pitch
    engine::Ref<engine::Transform> bulletInstantiationTransform;
    engine::Ref<engine::Transform> ghostObject;  // the aim point: the player plus the spread
    float inaccuracyDegree = 0.f;
    float rateBetweenBullets = 0.2f;
    float rateBetweenShots = 5.f;
    float numberOfBulletsPerShot = 10.f;
    float secondsToStartSearching = 5.f;
    engine::Ref<HelicopterStatesController> helicopterStates;
    engine::Ref<HelicopterMovement> helicopterMovement;
    engine::Ref<HelicopterChase> helicopterChase;
    engine::Ref<HelicopterAnimations> helicopterAnimations;
    engine::Ref<HelicopterSoundManager> helicopterSoundManager;
    engine::Ref<BulletPooling> bulletPooling;
    engine::Ref<engine::Transform> playerTransform;
    engine::RaycastHit hit;
    float attackDistance = 0.f;  // the controller's chase range: the length of both rays
    bool checkForPlayerInSight = false;
    bool waitStarted = false;  // the player was seen since the lost-sight timer last started
    bool playerInSight = false;

    static void Reflect(engine::Reflection<HelicopterAttack>& r);
    std::string Validate() const;

    void StartAttackingMode();
    void StopAttackingMode();
    bool PlayerInSight() const { return playerInSight; }
    engine::Transform* GetTurretPointTransform() const { return turretPointTransform.get(); }

    // The sight ray of the attack and the search: from the turret point along its facing, turned toward the
    // player by at most 10 radians a second; the turret point then faces the player.
    static bool SightRay(engine::Transform& turretPoint, const engine::Transform& player, float length, int mask,
                         engine::RaycastHit& hit);

protected:
    void Start() override;
    void Update() override;

private:
    void TurnToPlayer();
    void WatchPlayer();
    void RotateTurretAndShoot();
    void Shoot();
    engine::Routine ChangeToSearchMode();
    engine::Routine StartShooting();
    engine::Routine Shots();
};

}  // namespace game
