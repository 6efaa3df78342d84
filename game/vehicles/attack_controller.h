#pragma once
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace game {

class TankIdle;
class TankStateController;

// The tank's turret: turns the head toward the player, pitches the barrel with a random error, fires a shell
// when the barrel ray meets the player, and sends the tank searching after the player stayed out of line.
class AttackController : public engine::Behaviour {
public:
    static constexpr float kSideRay = 2.f;

    float fireRate = 2.f;
    float aiming = 1.f;  // turret turn rate, radians per second
    int32_t damage = 20;
    float bulletSpeed = 100.f;
    float fireRange = 50.f;
    float attackRange = 70.f;
    bool shoot = true;
    float inaccuracyXYDegree = 5.f;
    float inaccuracyZDegree = 2.f;
    engine::Ref<engine::GameObject> head;
    engine::Template proyectile;
    engine::Ref<engine::Transform> spawnPoint;
    engine::RoutineHandle fireControl;
    engine::Ref<engine::Animator> barrelAnim;
    engine::Ref<engine::Animator> tankAnim;
    engine::Ref<engine::GameObject> fireParticle;
    engine::Ref<engine::GameObject> dustParticle;
    engine::Ref<engine::AudioSource> turretSound;
    engine::Ref<engine::AudioSource> shootSound;
    bool Aiming = false;
    float isLostTime = 10.f;
    engine::Ref<engine::Transform> GhostObject;   // aim point
    engine::Ref<engine::Transform> GhostObject2;  // where the player was last seen
    engine::Vector3 lastPlayerPos{0.f};
    bool isPlayerLost = false;
    engine::RoutineHandle isLostTimer;
    engine::Ref<engine::Transform> barrel;
    float playerHeightOffset = 73.3f;
    float shellLifetime = 5.f;  // a shell that meets nothing is removed after this

    static void Reflect(engine::Reflection<AttackController>& r);
    std::string Validate() const;

    void IsAiming(engine::GameObject* player);
    void FireProjectile(engine::GameObject* player);
    void SetLostFalse();
    void StopTurretSound();
    float GetFireRange() const { return fireRange; }
    float GetAttackRange() const { return attackRange; }
    // Degrees: negative raises the barrel. Without the random error.
    float BarrelPitch(engine::Vector3 playerPosition) const;

    void Awake() override;
    void Start() override;

private:
    bool SideBlocked() const;
    void AimGhost(engine::Vector3 playerPosition);
    engine::Routine WaitAndShoot(float waitTime, engine::Vector3 dir);
    engine::Routine IsLostCount();
    void LaunchShell();

    engine::Ref<TankStateController> stateController_;
    engine::Ref<TankIdle> tankIdle_;
};

}  // namespace game
