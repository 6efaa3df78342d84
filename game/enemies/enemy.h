#pragma once
#include <functional>

#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "game/enemies/base_enemy.h"

namespace game {

// The foot soldier, and with type Spider the walking spider that blows itself up next to the player: it spots
// the player by a sight ray, runs at it, attacks, flashes red when hit and drops cubes (and maybe a gun) on death.
class Enemy : public BaseEnemy {
public:
    struct AnimationName {
        static constexpr const char* Idle = "idle";
        static constexpr const char* Walk = "moveForward";
        static constexpr const char* Run = "runNoWeap";
        static constexpr const char* Shoot = "multiShot";
        static constexpr const char* Fire = "pistolFire";
        static constexpr const char* Aim = "pistolAim";
    };
    static constexpr float kDetectionInterval = 0.5f;
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kCubeHeight = 1.f;
    static constexpr float kGunHeight = 1.5f;
    static constexpr float kRoamRadius = 5.f;

    engine::Vector3 randomPoint{0.f};  // the last roam point found

    static void Reflect(engine::Reflection<Enemy>& r);

    void Initialize_Animations();
    void Initialize_Navigation();
    // The detection routine, started as "SetFollowByDistance" on entering Idle.
    engine::Routine SetFollowByDistance();
    // One pass of the detection test.
    void OriginalSetFollow();
    void SetFollow();
    // Starts the attack routine unless one runs; onOver runs once when it ends.
    void Attack(std::function<void()> onOver);
    // Restarts the red flash.
    void Damage();
    void OnDamage(float amount, engine::Vector3 direction, engine::Vector3 position);
    void Dead();
    void Slerp(engine::Quaternion toward, float t);
    // Degrees between targetDelta and the forward before turning one frame toward it.
    float Rotate(engine::Vector3 targetDelta);
    // A navigation-mesh point near the spawn point; false and the zero vector when there is none.
    bool RandomPoint(engine::Vector3& point);
    void PlayAnimationByType(const char* name, float fade);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool SeesTarget() const;
    engine::Routine IE_Attack();
    engine::Routine IE_Damage();
    void DropCubes() const;
    void DropGun() const;
    float ClipLength(const char* name) const;

    int onDamageToken_ = 0;
};

}  // namespace game
