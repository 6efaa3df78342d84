#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class VerticalBob;
class Weapon;

// The player's aim: where the held weapon sits before the camera (normal, zoomed or sprinting, with idle sway,
// walking bob, jump and recoil), the cameras' field of view, the look sensitivity while zoomed, the sights
// sounds, and the bob amounts and speeds of the camera rig. The player decides whether it is zoomed.
class Ironsights : public engine::Behaviour {
public:
    enum class zoomType { hold, toggle, both };

    engine::Ref<engine::GameObject> playerObj, weaponObj, CameraObj;
    engine::Ref<engine::GameObject> WeapCameraObj;
    engine::Ref<engine::GameObject> gunObj;  // the held weapon's model, re-pointed by the weapon set
    engine::Ref<engine::Transform> gun;
    engine::Ref<Weapon> weapon;
    engine::Ref<game::SmoothMouseLook> AimingSmoothMouseLookComponent;
    // Taken before the first frame.
    engine::Ref<engine::Transform> mainCamTransform;
    engine::Ref<game::SmoothMouseLook> SmoothMouseLook;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;
    engine::Ref<game::VerticalBob> VerticalBob;
    engine::Ref<game::HorizontalBob> HorizontalBob;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;

    float defaultFov = 75.f, sprintFov = 85.f, weaponCamFovDiff = 20.f;
    float nextFov = 75.f, newFov = 75.f;
    float FovSmoothSpeed = 0.15f;
    zoomType zoomMode = zoomType::both;
    float zoomSensitivity = 0.5f;
    std::shared_ptr<engine::AudioClip> sightsUpSnd, sightsDownSnd;
    bool zoomSfxState = true;  // the next zoom change plays sightsUpSnd
    float sprintStrafeRoll = 2.f, walkStrafeRoll = 1.f;
    bool cameraIdleBob = true, cameraSwimBob = true;
    float WalkHorizontalBobAmount = 0.11f, WalkVerticalBobAmount = 0.075f, WalkBobPitchAmount = 0.0175f,
          WalkBobRollAmount = 0.01f, WalkBobYawAmount = 0.01f, WalkBobSpeed = 12.f;
    float CrouchHorizontalBobAmount = 0.11f, CrouchVerticalBobAmount = 0.075f, CrouchBobPitchAmount = 0.025f,
          CrouchBobRollAmount = 0.055f, CrouchBobYawAmount = 0.055f, CrouchBobSpeed = 8.f;
    float ProneHorizontalBobAmount = 0.25f, ProneVerticalBobAmount = 0.075f, ProneBobPitchAmount = 0.04f,
          ProneBobRollAmount = 0.03f, ProneBobYawAmount = 0.1f, ProneBobSpeed = 8.f;
    float ZoomHorizontalBobAmount = 0.016f, ZoomVerticalBobAmount = 0.0075f, ZoomBobPitchAmount = 0.001f,
          ZoomBobRollAmount = 0.008f, ZoomBobYawAmount = 0.008f, ZoomBobSpeed = 8.f;
    float SprintHorizontalBobAmount = 0.135f, SprintVerticalBobAmount = 0.16f, SprintBobPitchAmount = 0.12f,
          SprintBobRollAmount = 0.075f, SprintBobYawAmount = 0.075f, SprintBobSpeed = 19.f;
    float gunup = 0.015f;  // extra height of the sprint pose

    // Run-time state.
    float GBamt = 0.075f, HBamt = 0.075f, HPamt = 0.1f, HRamt = 0.125f, HYamt = 0.125f;
    float horizontalGunPosAmt = -0.02f, weaponSprintXPositionAmt = 0.f;
    float gunRunSide = 1.f, gunRunUp = 1.f;
    float sprintBob = 0.f, sprintBobAmtX = 0.f, sprintBobAmtY = 0.f;
    float bobDir = 0.f;
    float bobMove = 0.f, sideMove = 0.f, switchMove = 0.f, climbMove = 0.f, jumpmove = 0.f, jumpAmt = 0.f;
    float side = 0.f, raise = 0.f, idleX = 0.f, idleY = 0.f;
    float proneSwayX = 1.f, proneSwayY = 1.f;
    float nextPosX = 0.f, nextPosY = 0.f, nextPosZ = 0.f, newPosX = 0.f, newPosY = 0.f, newPosZ = 0.f;
    float dampVelX = 0.f, dampVelY = 0.f, dampVelZ = 0.f;
    float zPosRec = 0.f, zPosRecNext = 0.f, zPosRecVel = 0.f;
    float yDampSpeed = 0.18f, zDampSpeed = 0.1f;
    float gunAnimTime = 0.f;
    bool reloading = false;  // written by the weapon

    static void Reflect(engine::Reflection<Ironsights>& r);

    void Start() override;
    void Update() override;

private:
    // One stance's bob: the five amounts the rig moves toward and its vertical speed.
    struct Bob {
        float horizontal, vertical, pitch, roll, yaw, speed;
    };

    bool Zoomed() const;
    bool Melee() const;
    bool SoundsSights() const;
    float CameraHeight() const;
    void SmoothTowardTargets(float dt);
    void Recoil();
    void StandingPose(float dt);
    void MovingPose(float dt);
    void SprintPose(float dt);
    void WalkingPose(float dt);
    void BobShape();
    void JumpOffset();
    float SprintClipTime() const;
    bool CanZoom() const;
    void ZoomedView(float dt);
    void NormalView(float dt);
    void PlaySights(const std::shared_ptr<engine::AudioClip>& clip, bool nextState);
    void SetSensitivity(float factor) const;
    float BobX(float dt) const;
    float BobY(float dt) const;
    void MoveBobToward(const Bob& target, float dt);
    void DecayBob(float dt);
    void SetBobSpeeds(float vertical, float horizontal) const;
    void HandOverBob(float dt) const;

    engine::Ref<engine::Camera> mainCamera_, weaponCamera_;
    float fovVelocity_ = 0.f;
};

}  // namespace game
