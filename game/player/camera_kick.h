#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class WorldRecenter;

// Places the main camera and its parent after all other per-frame work: it follows the body with critical
// damping, adds the lean and bob offsets, rolls with strafing and leaning, turns by the animated kick amounts,
// and dips the gun after a landing. Sits on the main camera, whose clips drive the kick amounts.
class CameraKick : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> playerObj, gun, weaponObj;
    // Degrees per step at 75 steps a second, written by the camera's kick clips.
    float CameraYawAmt = 0.f, CameraPitchAmt = 0.f, CameraRollAmt = 0.f;
    engine::Vector3 bobAngles{0.f};  // written by the vertical bob
    float dampOriginX = 0.f;         // sideways offset, written by the horizontal bob
    float dampOriginY = 0.f;         // stance height and bob, written by the vertical bob
    float returnSpeed = 4.f;
    float landTime = 0.35f;
    float landAmt = 20.f;
    float camSmoothSpeed = 0.075f;
    float lerpSpeedAmt = 0.f;
    engine::Vector3 tempLerpPos{0.f}, dampVel{0.f}, targetPos{0.f};
    float strafeRollAmt = 0.f;
    bool landState = false;
    float landStartTime = 0.f, landElapsedTime = 0.f, landValue = 0.f, gunDown = 0.f;
    engine::Vector3 spawnPointParent{0.f};
    engine::Quaternion spawnRotation = engine::QuaternionMath::Identity();

    static void Reflect(engine::Reflection<CameraKick>& r);

    engine::Quaternion SpawnRotation() const { return spawnRotation; }
    // Puts the camera back over the spawn point at once, without gliding there.
    void Respawn();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Follow(float dt);
    void Place(engine::Vector3 point);
    void Turn(float dt);
    void DipAfterLanding(float dt);
    engine::Transform* CameraParent() const;

    engine::Ref<FPSRigidBodyWalker> walker_;
    engine::Ref<FPSPlayer> player_;
    engine::Ref<WorldRecenter> recenter_;
    engine::Ref<Ironsights> ironsights_;
};

}  // namespace game
