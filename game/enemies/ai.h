#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Animation;
class CharacterController;
class Transform;
}  // namespace engine

namespace game {

class AutoWayPoint;
class FPSRigidBodyWalker;
class PlayerWeapons;
class Weapon;

// The way-point soldier's brain, on a character controller: it patrols its numbered way points (or stands
// watch), looks for the player every 0.75 s by distance and an eye ray, then chases, turns and shoots through
// its gun's "Fire" (a mine sends "Explode" once), and searches where it last saw the player when it loses
// sight. It hears unsilenced shots and pushes loose bodies out of its way.
class AI : public engine::Behaviour {
public:
    static constexpr float kSearchPeriod = 0.75f;   // seconds between sight tests on patrol and watch
    static constexpr float kSearchSeconds = 3.f;    // of searching after the player is lost
    static constexpr float kHeardRangeFactor = 6.f;
    static constexpr float kSeenRangeFactor = 3.f;
    static constexpr float kProneRangeFactor = 0.75f;  // on top of sneakRangeMod

    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<Weapon> WeaponBehaviorComponent;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animation> animation;
    float randomSpawnChance = 1.f;
    float runSpeed = 6.f;
    float walkSpeed = 1.f;
    float walkAnimSpeed = 1.f;
    float runAnimSpeed = 1.f;
    float speedAmt = 1.f;
    float pushPower = 5.f;
    float rotationSpeed = 5.f;
    bool targetPlayer = true;
    float shootRange = 15.f;
    float attackRange = 30.f;
    float listenRange = 30.f;
    float shotDuration = 0.f;
    float shootAnimSpeed = 1.f;
    float attackRangeAmt = 30.f;
    float sneakRangeMod = 0.4f;
    float shootAngle = 3.f;
    float dontComeCloserRange = 5.f;
    float delayShootTime = 0.35f;
    float eyeHeight = 2.f;
    float pickNextWaypointDistance = 2.f;
    engine::Ref<engine::Transform> target;
    float lastSearchTime = 0.f;
    float targetDistance = 0.f;
    bool pursueTarget = false;
    engine::Vector3 lastVisiblePlayerPosition{0.f};
    float timeout = kSearchSeconds;
    bool heardPlayer = false;
    bool sawPlayer = false;
    bool doPatrol = true;
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    engine::Ref<AutoWayPoint> curWayPoint;
    engine::Ref<AutoWayPoint> firstWayPoint;
    bool countBackwards = false;
    float Gravity = 8.f;
    bool Mine = false;
    bool Exploded = false;

    static void Reflect(engine::Reflection<AI>& r);

    bool CanSeeTarget();
    // True once within half a unit (flat distance); otherwise turns toward the point and walks on.
    bool MoveTowards(engine::Vector3 position);
    void RotateTowards(engine::Vector3 position);
    void SetSpeed(float speed);
    AutoWayPoint* PickNextWaypoint(AutoWayPoint* current);
    void InitializeAnimations();

    void OnEnable() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    engine::Routine Patrol();
    engine::Routine StandWatch();
    engine::Routine AttackPlayer();
    engine::Routine Shoot();
    // One step of the search: it ends when the player shows up, on arrival, or when the time is up.
    void SearchPlayer(engine::Vector3 position);
    // The timed sight test of patrol and watch, with the attack it leads to.
    engine::Routine Watch();
    void FindPlayer();
    void CrossFade(const char* clip, float fade);
    // Turns toward a flat direction by the slerp factor, keeping the body upright.
    void Face(engine::Vector3 direction, float factor);
    bool LastWayPoint(const AutoWayPoint& point) const;
    engine::Vector3 LeanPosition() const;
};

}  // namespace game
