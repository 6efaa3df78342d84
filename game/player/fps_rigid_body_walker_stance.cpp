// The walker's start-up sizing, its per-frame stance and jump handling, and the stance part of its physics step.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/player/footsteps.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/input_control.h"
#include "game/player/movement.h"
#include "game/player/power_up_levels.h"
#include "game/player/smooth_mouse_look.h"
#include "game/player/world_recenter.h"

namespace game {

using engine::Mathf;
using engine::Time;
using engine::Vector3;

namespace {
const Vector3 kUp(0.f, 1.f, 0.f);
constexpr float kSettleTime = 0.5f;  // stance and lean wait this long after a scene load

template <class T>
engine::Ref<T> Own(const engine::Component* c) {
    return engine::Ref<T>(c->GetComponent<T>());
}
}  // namespace

// The references come first because SizeCapsule writes to the capsule and the lean collider and
// hands the capsule to the forward probe.
void FPSRigidBodyWalker::Start() {
    TakeReferences();
    SizeCapsule();
}

void FPSRigidBodyWalker::TakeReferences() {
    capsule_ = Own<engine::CapsuleCollider>(this);
    // Without a leanObj the collider reference stays empty, and the later uses test for that.
    if (leanObj) leanCol_ = engine::Ref<engine::CapsuleCollider>(leanObj->GetComponent<engine::CapsuleCollider>());
    // Caches whichever camera is the main one at start; a later switch of main camera is not
    // followed here.
    if (engine::Camera* camera = engine::Camera::main()) mainCamera_ = engine::Ref<engine::Transform>(camera->transform());
    if (CameraObj) look_ = engine::Ref<SmoothMouseLook>(CameraObj->GetComponent<SmoothMouseLook>());
    player_ = Own<FPSPlayer>(this);
    input_ = Own<InputControl>(this);
    footsteps_ = Own<Footsteps>(this);
    recenter_ = Own<WorldRecenter>(this);
    movement_ = Own<Movement>(this);
    ui_ = engine::Ref<UIManager>(Locator::Get<UIManager>());
}

// Must run once per walker, because jumpSpeed is scaled from its own current value and a second
// run would scale it again.
void FPSRigidBodyWalker::SizeCapsule() {
    if (body_) {
        body_->SetFreezeRotation(true);
        body_->useGravity = true;
    }
    for (float* share : {&backwardSpeedPercentage, &crouchSpeedPercentage, &proneSpeedPercentage,
                         &strafeSpeedPercentage, &zoomSpeedPercentage})
        *share = Mathf::Clamp01(*share);
    // The player starts with full stamina.
    staminaForSprintAmt = staminaForSprint;
    sprintRegenTime = 6.f;
    const float h = 2.f + playerHeightMod;
    if (capsule_) {
        capsule_->height = h;
        capsule_->radius = 0.25f * h;
        if (leanCol_) leanCol_->radius = capsule_->radius;
    }
    // Stance heights build on 2.2 while the capsule above starts from 2, so a standing capsule
    // grows from 2 to 2.2 when UpdateStance first sets it.
    const float s = playerHeightMod + 2.2f;
    leanDistance = 0.375f * h;
    standingCapsuleheight = s;
    // With s = 2.2 and a share of 0.5 the crouched capsule is 2.2 * 0.5 * 1.25 = 1.375 high.
    crouchingCapsuleHeight = s * crouchHeightPercentage * 1.25f;
    standingCamHeight = 0.42f * s;
    crouchingCamHeight = 0.42f * s * crouchHeightPercentage;
    capsuleCastHeight = 0.375f * h;
    rayCastHeight = 1.3f * h;
    // The divisor equals 2 / h, so the jump grows in step with the body: for a playerHeightMod of
    // 0.5, h is 2.5 and 3 becomes 3 / 0.8 = 3.75.
    jumpSpeed = jumpSpeed / (1.f - playerHeightMod / h);
    lowpos = position().y;
    sprintDelay = sprintMode == sprintType::both ? 0.4f : sprintMode == sprintType::toggle ? 999.f : 0.f;
    forwardCollision.Set(transform(), capsule_.get());
}

void FPSRigidBodyWalker::Update() {
    forwardCollision.Probe();
    limitedSprint = PowerUpLevels::speed == 0;
    if (!capsule_ || !input_ || !player_) return;
    const float radius = capsule_->radius;
    const float bottom = position().y + capsule_->center.y - capsule_->height * 0.5f;
    // The centre of the lowest test sphere, raised by 0.1 so that the floor underfoot does not
    // count as an obstacle.
    headroomBase_ = Vector3(position().x, bottom + radius + 0.1f, position().z);
    // Tested once and shared by both stance updates. Crouch goes first, so when both buttons are
    // newly pressed, prone has the last word.
    const bool roomToStand = RoomFor(standingCapsuleheight);
    UpdateCrouch(roomToStand);
    UpdateProne(roomToStand);
    UpdateRisen();
    // Set after UpdateProne, so proneMove is based on the previous frame's value.
    moving = std::fabs(inputY) > 0.15f || std::fabs(inputX) > 0.15f;
    // Landing is handled in there too, so a jump ends only once the body is grounded.
    if (grounded) UpdateJump();
}

// Nothing of clipMask inside a slightly slimmer capsule from just above the feet up to that stance's height.
bool FPSRigidBodyWalker::RoomFor(float stanceHeight) const {
    const float radius = capsule_->radius;
    // For a height of 2.2 and a radius of 0.5 the top centre lies 1.1 above the base, 1.7 above
    // the feet; the 0.45 test sphere then reaches 2.15.
    const Vector3 top = headroomBase_ + kUp * (stanceHeight - 0.1f - 2.f * radius);
    return !engine::Physics::CheckCapsule(headroomBase_, top, 0.9f * radius, clipMask);
}

// Each press makes one change: crouched stands up, prone rises to a crouch, standing crouches. A
// press refused for lack of room is still used up, so the player must press again.
void FPSRigidBodyWalker::UpdateCrouch(bool roomToStand) {
    if (!input_->crouchHold || swimming || climbing) {
        crouchState = false;
        // Sprinting, climbing or swimming ends the crouch by itself, but only where a standing
        // body fits.
        if ((sprintActive || climbing || swimming) && roomToStand) {
            camDampSpeed = 0.2f;
            crouched = false;
        }
        return;
    }
    if (crouchState) return;
    if (crouched) {
        if (RoomToStandFromCrouch()) {
            camDampSpeed = 0.2f;
            crouched = false;
        }
    } else if (prone) {
        if (RoomFor(crouchingCapsuleHeight)) {
            camDampSpeed = 0.25f;
            crouched = true;
            crouchRisen = false;
            prone = false;
        }
        sprintActive = false;
    } else {
        camDampSpeed = 0.1f;
        crouched = true;
        sprintActive = false;
    }
    crouchState = true;
}

// A full-radius standing capsule over the crouched one's feet, triggers left out.
bool FPSRigidBodyWalker::RoomToStandFromCrouch() const {
    const float s = standingCapsuleheight, radius = capsule_->radius;
    // Shifts the centre by half the height difference so the feet stay put: 1.1 - 0.6875 = 0.4125
    // up for the default heights.
    const Vector3 centre = position() + kUp * (s * 0.5f - crouchingCapsuleHeight * 0.5f);
    const Vector3 from = centre - kUp * (s * 0.5f - radius) + kUp * 0.1f;
    const Vector3 to = centre + kUp * (s * 0.5f - radius);
    return !engine::Physics::CheckCapsule(from, to, radius, clipMask, engine::QueryTriggerInteraction::Ignore);
}

void FPSRigidBodyWalker::UpdateProne(bool roomToStand) {
    if (!allowProne) return;
    if (!input_->proneHold || swimming || climbing) {
        proneState = false;
        if ((sprintActive || climbing || swimming) && roomToStand) {
            camDampSpeed = 0.25f;
            prone = false;
        }
    } else if (!proneState) {
        if (prone) {
            if (roomToStand) {
                camDampSpeed = 0.25f;
                prone = false;
            }
        } else {
            // Clearing crouched keeps the two low stances exclusive, which the stance choice in
            // UpdateStance relies on.
            crouched = false;
            camDampSpeed = 0.1f;
            prone = true;
            sprintActive = false;
        }
        crouchRisen = false;
        proneRisen = false;
        proneState = true;
    }
    // Jump while low means stand up. Restarting landStartTime stops UpdateJump, which runs later
    // in the same frame, from also launching the body.
    if (input_->jumpHold && (crouched || prone) && roomToStand) {
        camDampSpeed = crouched ? 0.2f : 0.25f;
        crouched = false;
        prone = false;
        landStartTime = Time::time();
    }
    // The slower rise value is dropped once the camera is nearly up, at 0.878 of the default
    // 0.924.
    if (CameraHeight() > 0.95f * standingCamHeight) {
        camDampSpeed = 0.1f;
        if (!proneRisen && !prone) proneRisen = true;
    }
    proneMove = moving && prone;
}

void FPSRigidBodyWalker::UpdateRisen() {
    if (CameraHeight() > 0.95f * crouchingCamHeight && !crouchRisen) {
        camDampSpeed = 0.1f;
        crouchRisen = true;
    }
}

float FPSRigidBodyWalker::CameraHeight() const { return CameraTransform()->position().y - position().y; }

void FPSRigidBodyWalker::UpdateJump() {
    const float now = Time::time();
    if (jumping) {
        // The ground test can still report contact just after take-off, so the first 0.05 seconds
        // are not taken for a landing.
        if (now > jumpTimer + 0.05f) Land();
        return;
    }
    const bool rested = now > landStartTime + antiBunnyHopFactor;
    if (input_->jumpPress && !player_->zoomed && jumpBtn && !crouched && !prone && !belowWater && canWaterJump &&
        !climbing && rested && (!rayTooSteep || inWater)) {
        jumpTimer = now;
        if (jumpfxstate) {
            PlayAtCamera(player_->jumpfx);
            jumpfxstate = false;
        }
        CrossFadeCamera("CameraJump");
        // Launch speed for a rise of jumpSpeed against a pull of gravity: with 3 and 15 it is
        // sqrt(90), about 9.5. Horizontal velocity is kept.
        if (body_) body_->SetVelocity(Vector3(velocity.x, std::sqrt(2.f * jumpSpeed * gravity), velocity.z));
        jumping = true;
    }
    // A new jump needs the button released.
    if (!input_->jumpHold && rested) jumpBtn = true;
}

void FPSRigidBodyWalker::Land() {
    if (!inWater) PlayAtCamera(landfx);
    CrossFadeCamera("CameraLand");
    jumpBtn = false;
    jumpfxstate = true;
    jumping = false;
}

// Applies the flags chosen in Update. It reads player_ and capsule_ without a test, so both must
// be present.
void FPSRigidBodyWalker::UpdateStance() {
    if (Time::timeSinceLevelLoad() <= kSettleTime) return;
    const bool alive = player_->hitPoints >= 1.f;
    if (!prone && !crouched && alive) {
        midPos = standingCamHeight;
        capsule_->height = standingCapsuleheight;
    } else if (crouched && !prone && alive) {
        midPos = crouchingCamHeight;
        capsule_->height = crouchingCapsuleHeight;
    } else {
        // Reached when prone and also below one hit point, so a dead player drops to the prone
        // height, 1.375 / 1.15 or about 1.2 by default.
        midPos = proneCamHeight;
        capsule_->height = crouchingCapsuleHeight / 1.15f;
    }
}

void FPSRigidBodyWalker::UpdateLean() {
    if (!allowLeaning || leanDistance <= 0.f) return;
    leanAmt = LeanTarget();
    // leanVel carries the smoothing speed from one step to the next and must not be reset in
    // between.
    leanPos = Mathf::SmoothDamp(leanPos, leanAmt, leanVel, 0.1f, Mathf::Infinity, Time::deltaTime());
    if (!leanCol_) return;
    // Follows the target rather than the smoothed position, so the collider switches off as soon
    // as the lean is released, while leanPos is still easing back.
    leanCol_->SetEnabled(std::fabs(leanAmt) > 0.1f);
    leanCol_->height = crouched ? 0.75f : 1.5f;
}

// Toward the side held alone, unless something of clipMask is closer than the lean.
float FPSRigidBodyWalker::LeanTarget() {
    const bool left = input_->leanLeftHold, right = input_->leanRightHold;
    // The left == right test covers both no button and both buttons held.
    if (Time::timeSinceLevelLoad() <= kSettleTime || player_->hitPoints <= 0.f || sprintActive || prone ||
        !grounded || left == right)
        return 0.f;
    const float radius = capsule_->radius;
    leanCheckPos = position() + (crouched ? Vector3(0.f) : kUp * radius);
    // Centre of the capsule's top sphere, taking the body's position as the capsule's middle: 1.1
    // - 0.5 = 0.6 up when standing at the default size.
    leanCheckPos2 = position() + kUp * (capsule_->height * 0.5f - radius);
    const Vector3 side = left ? -transform()->right() : transform()->right();
    engine::RaycastHit hit;
    if (engine::Physics::CapsuleCast(leanCheckPos, leanCheckPos2, 0.8f * radius, side, hit, leanDistance, clipMask))
        return 0.f;
    return left ? -leanDistance : leanDistance;
}

// The stair probe: clear ahead at step height, and ground below the sweep base.
bool FPSRigidBodyWalker::StairCheck(Vector3 base) {
    // Cleared first so that a blocked forward ray does not leave an earlier result behind.
    isStair = false;
    if (engine::Physics::Raycast(base + Vector3(0.f, stairHeight, 0.f), transform()->forward(), capsuleCastDist * 2.f,
                                 engine::Physics::kAllLayers))
        return false;
    isStair = true;
    return engine::Physics::Raycast(base, -kUp, stairHeight * 2.f, engine::Physics::kAllLayers);
}

void FPSRigidBodyWalker::StairStep() {
    if (stairStepStarted_) return;
    stairStepStarted_ = true;
    StartRoutine("IE_StairStep", IE_StairStep());
}

engine::Routine FPSRigidBodyWalker::IE_StairStep() {
    while (forwardCollision.step) {
        // Up before forward, so the body is above the block's edge when it moves over it. One full
        // step is made per frame while the probe still reports one.
        transform()->Translate(Vector3(0.f, stairHeight, 0.f), engine::Space::World);
        transform()->Translate(Vector3(0.f, 0.f, stairHeight), engine::Space::Self);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
