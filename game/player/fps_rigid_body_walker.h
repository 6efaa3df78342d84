/*
 * Holds the player walker's settings, its running state and the methods that step it. Start caches
 * the components and derives body measures from playerHeightMod, so several settings are replaced
 * before play begins. Update turns input into stance and jump flags, and the physics step turns
 * the stance flags into capsule heights and lean. The two sides share plain fields such as
 * crouched, prone, grounded and sprintActive, so a change to one of them in either place affects
 * the other.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "game/player/forward_collision.h"

namespace engine {
class CapsuleCollider;
class NavMeshAgent;
class Rigidbody;
struct RaycastHit;
class Transform;
}  // namespace engine

namespace game {

class FPSPlayer;
class Footsteps;
class InputControl;
class Movement;
class SmoothMouseLook;
class UIManager;
class Weapon;
class WorldRecenter;

// SizeCapsule turns the mode into sprintDelay: 0 for hold, 999 for toggle and 0.4 for both,
// whatever delay was set before.
enum class sprintType { hold = 0, toggle = 1, both = 2 };

// The player's rigid-body walker. Each physics step it drives the frozen-rotation body toward the stick's
// target velocity, runs sprint and stamina, probes the ground and slopes, and adds its own gravity; each frame
// it handles crouch, prone, jumping and landing. A forward probe lifts the body onto a one-block step.
class FPSRigidBodyWalker : public engine::Behaviour {
public:
    // Designer settings.
    float walkSpeed = 4.f;
    float m_SlowWalkSpeed = 2.f;
    float sprintSpeed = 9.f;
    float swimSpeed = 4.f;
    float climbSpeed = 4.f;
    float speed = 5.f;
    // Serves as a rise and as a distance: IE_StairStep moves the body this far up and then this
    // far forward, and StairCheck casts its forward ray at this height.
    float stairHeight = 1.f;
    float InputLerpSpeed = 3.f;
    sprintType sprintMode = sprintType::both;
    float sprintDelay = 0.4f;
    // Rewritten every Update from PowerUpLevels::speed, so a value set here does not last; it is
    // true only at level 0.
    bool limitedSprint = true;
    bool sprintRegenWait = true;
    // SizeCapsule replaces this with 6 at start.
    float sprintRegenTime = 3.f;
    float staminaForSprint = 5.f;
    bool catchBreathSound = true;
    bool allowProne = true;
    bool allowLeaning = true;
    // Recomputed at start as 0.375 of the body height, which gives 0.75 for a height of 2. A value
    // of zero or less makes UpdateLean return at once.
    float leanDistance = 0.75f;
    // Works as a jump height in UpdateJump's launch formula, not as a speed, and is scaled at
    // start for taller or shorter bodies.
    float jumpSpeed = 3.f;
    bool lowerGunForClimb = true;
    bool lowerGunForSwim = true;
    bool lowerGunForHold = true;
    float holdBreathDuration = 15.f;
    float drownDamage = 7.f;
    float diagonalStrafeAmt = 0.7071f;
    // Despite the name this is a fraction, like the crouch, prone, strafe and zoom speed shares
    // below. SizeCapsule clamps all five to 0..1, so entering 60 would give full speed, not 60
    // percent.
    float backwardSpeedPercentage = 0.6f;
    float crouchSpeedPercentage = 0.35f;
    float proneSpeedPercentage = 0.45f;
    float strafeSpeedPercentage = 0.8f;
    float zoomSpeedPercentage = 0.6f;
    bool zoomSpeed = false;
    int gravity = 15;
    int maxVelocityChange = 5;
    int slopeLimit = 50;
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2.f;
    // Seconds that must pass after landStartTime before another jump is accepted.
    float antiBunnyHopFactor = 0.35f;
    // Added to a base height of 2, and must stay above -2: SizeCapsule divides by the sum.
    float playerHeightMod = 0.f;
    // A fraction that is not clamped. The crouched camera uses it as it is, while the crouched
    // capsule uses 1.25 times as much.
    float crouchHeightPercentage = 0.5f;
    // The default of -1 sets every bit, so all layers block headroom and leaning. The stair rays
    // use their own mask.
    engine::LayerMask clipMask = -1;
    engine::Ref<engine::GameObject> CameraObj, mainObj, leanObj, weaponObj;
    engine::Ref<engine::NavMeshAgent> agent;
    std::shared_ptr<engine::AudioClip> landfx;
    ForwardCollision forwardCollision;

    // Stick input.
    float inputXSmoothed = 0.f, inputYSmoothed = 0.f, inputX = 0.f, inputY = 0.f;
    float InputXLerpSpeed = 3.f, InputYLerpSpeed = 3.f;
    // Speed factors.
    float speedAmtX = 1.f, speedAmtY = 1.f, crouchSpeedAmt = 1.f, proneSpeedAmt = 1.f, zoomSpeedAmt = 1.f;
    float limitStrafeSpeed = 1.f;
    engine::Vector3 moveDirection{0.f}, velocityChange{0.f}, velocity{0.f};
    bool grounded = false, rayTooSteep = false, capsuleTooSteep = false;
    engine::Vector3 sweepBase{0.f}, sweepHeight{0.f};
    float capsuleCastDist = 0.f, capsuleCastHeight = 0.75f, rayCastHeight = 2.6f;
    // Sprint and stamina.
    bool canRun = false, sprintActive = false, cancelSprint = false;
    float sprintStart = -2.f, sprintEnd = 0.f;
    bool sprintStartState = false, sprintEndState = false;
    float sprintStopTime = 0.f;
    bool sprintStopState = true;
    float staminaForSprintAmt = 0.f;
    bool staminaDepleted = false, breathFxState = false;
    // Water and climbing, set by the water and ladder volumes and the object carrier.
    bool inWater = false, belowWater = false, swimming = false, holdingBreath = false, canWaterJump = true;
    float swimmingVerticalSpeed = 0.f, swimStartTime = 0.f, diveStartTime = 0.f;
    bool drowning = false;
    float drownStartTime = 0.f;
    bool climbing = false, noClimbingSfx = false;
    float verticalSpeedAmt = 4.f;
    bool holdingObject = false, hideWeapon = false;
    // Falling.
    float airTime = 0.f;
    bool airTimeState = false;
    float fallStartLevel = 0.f, fallingDistance = 0.f;
    bool falling = false;
    // Stance and jumping.
    float standingCapsuleheight = 2.2f, crouchingCapsuleHeight = 1.375f;
    // Camera heights are measured from the body's position, not from the feet, which is why the
    // prone one can be negative.
    float standingCamHeight = 0.924f, crouchingCamHeight = 0.462f, proneCamHeight = -0.3f;
    // crouchState marks the current press as used, so holding the button changes stance once.
    // crouchRisen turns true when the camera has climbed past 95 percent of its crouched height.
    bool crouched = false, crouchRisen = false, crouchState = false;
    bool prone = false, proneRisen = false, proneState = false, proneMove = false;
    bool moving = false;
    float midPos = 0.9f, camDampSpeed = 0.1f;
    bool jumping = false;
    float jumpTimer = 0.f;
    // jumpfxstate allows one jump sound per jump, and jumpBtn blocks the next jump until the
    // button has been released after landing.
    bool jumpfxstate = true, jumpBtn = true;
    float landStartTime = 0.f;
    // Leaning.
    float leanAmt = 0.f, leanPos = 0.f, leanVel = 0.f;
    engine::Vector3 leanCheckPos{0.f}, leanCheckPos2{0.f};
    // Moving platforms.
    bool parentState = false;
    float lowpos = 0.f;
    // Reports only that the way ahead is clear at step height; StairCheck's return value also
    // needs ground below.
    bool isStair = false;

    // The current weapon's behaviour, copied from the player each physics step.
    engine::Ref<Weapon> WeaponBehaviorComponent;

    static void Reflect(engine::Reflection<FPSRigidBodyWalker>& r);
    std::string Validate() const;

    engine::Vector3 position() const;
    void SetPosition(engine::Vector3 value);
    engine::Rigidbody* rigidbody() const { return body_.get(); }
    float RayCastHeight() const { return rayCastHeight; }
    engine::CapsuleCollider* capsule() const { return capsule_.get(); }

    void CalculateFallingDamage(float fallDistance);
    bool StairCheck(engine::Vector3 base);
    void StairStep();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    // Start-up.
    void TakeReferences();
    void SizeCapsule();
    // Per frame.
    bool RoomFor(float stanceHeight) const;
    bool RoomToStandFromCrouch() const;
    float CameraHeight() const;
    void UpdateCrouch(bool roomToStand);
    void UpdateProne(bool roomToStand);
    void UpdateRisen();
    void UpdateJump();
    void Land();
    // Physics step.
    void UpdateProbeSegment();
    void ReadInput();
    void UpdateGrounded();
    void UpdateAirborne();
    void Landed();
    void UpdateSprintButton();
    void UpdateStamina();
    void UpdateSpeedTarget();
    void UpdateSpeedFactors();
    void UpdateStance();
    void UpdateLean();
    // Not const, because it stores the sweep's end points in leanCheckPos and leanCheckPos2.
    float LeanTarget();
    void UpdateClimbAndSwim();
    void UpdateBreath();
    void ProbeGround();
    void ProbeSlope();
    void Face();
    void Drive();
    void AddVerticalForces();

    bool LookingUpWhileProne() const;
    bool Running() const;
    bool Alive() const;
    bool CapsuleDown(engine::RaycastHit& hit) const;
    void PlayAtCamera(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.f) const;
    void CrossFadeCamera(const char* clip) const;
    engine::Transform* CameraTransform() const;
    engine::Routine IE_StairStep();

    // TakeReferences does not fill this one, so it must already be set when Start runs for the
    // rotation freeze to apply.
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::CapsuleCollider> capsule_, leanCol_;
    engine::Ref<engine::Transform> mainCamera_;
    engine::Ref<SmoothMouseLook> look_;
    engine::Ref<FPSPlayer> player_;
    engine::Ref<InputControl> input_;
    engine::Ref<Footsteps> footsteps_;
    engine::Ref<WorldRecenter> recenter_;
    engine::Ref<Movement> movement_;
    engine::Ref<UIManager> ui_;
    // Update must refresh headroomBase_ before RoomFor is called, since RoomFor measures from it.
    engine::Vector3 probeBottom_{0.f}, probeTop_{0.f}, headroomBase_{0.f};
    bool stairStepStarted_ = false;
};

}  // namespace game
