/*
 * Moves a first-person player's rigid body through walking, sprinting, climbing, swimming and
 * falling. FixedUpdate runs the step in a fixed order: input is smoothed, the ground or air state
 * is handled, surfaces are probed, and Drive turns the result into a velocity change. ProbeGround
 * writes the grounded flag late in the step, so the choice between UpdateGrounded and
 * UpdateAirborne rests on the previous step's finding. Collision callbacks work beside this,
 * noting steep contacts and parenting the body to platforms. FPSPlayer supplies the hit points
 * that gate movement and takes the fall and drowning damage.
 */
#include "game/player/fps_rigid_body_walker.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/format.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/player/footsteps.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement.h"
#include "game/player/power_up_levels.h"
#include "game/player/smooth_mouse_look.h"
#include "game/player/world_recenter.h"
#include "game/weapons/weapon.h"

namespace game {

using engine::Mathf;
using engine::Time;
using engine::Vector3;
using engine::VectorMath;

namespace {
const Vector3 kUp(0.f, 1.f, 0.f);
constexpr int kPlatformLayer = 15;
// Seconds of steering left after the ground is lost, counted from airTime.
constexpr float kSteerAfterLedge = 0.3f;

// Moves by rate per second toward target and stops there.
void Approach(float& value, float target, float rate) { value = Mathf::MoveTowards(value, target, rate * Time::deltaTime()); }
}  // namespace

// A registered name is a plain string beside its member pointer, so renaming a member does not
// rename the entry.
void FPSRigidBodyWalker::Reflect(engine::Reflection<FPSRigidBodyWalker>& r) {
    r.Field("walkSpeed", &FPSRigidBodyWalker::walkSpeed)
        .Field("m_SlowWalkSpeed", &FPSRigidBodyWalker::m_SlowWalkSpeed)
        .Field("sprintSpeed", &FPSRigidBodyWalker::sprintSpeed)
        .Field("swimSpeed", &FPSRigidBodyWalker::swimSpeed)
        .Field("climbSpeed", &FPSRigidBodyWalker::climbSpeed)
        .Field("speed", &FPSRigidBodyWalker::speed)
        .Field("stairHeight", &FPSRigidBodyWalker::stairHeight)
        .Field("InputLerpSpeed", &FPSRigidBodyWalker::InputLerpSpeed)
        .Field("sprintMode", &FPSRigidBodyWalker::sprintMode, {"hold", "toggle", "both"})
        .Field("sprintDelay", &FPSRigidBodyWalker::sprintDelay)
        .Field("limitedSprint", &FPSRigidBodyWalker::limitedSprint)
        .Field("sprintRegenWait", &FPSRigidBodyWalker::sprintRegenWait)
        .Field("sprintRegenTime", &FPSRigidBodyWalker::sprintRegenTime)
        .Field("staminaForSprint", &FPSRigidBodyWalker::staminaForSprint)
        .Field("catchBreathSound", &FPSRigidBodyWalker::catchBreathSound)
        .Field("allowProne", &FPSRigidBodyWalker::allowProne)
        .Field("allowLeaning", &FPSRigidBodyWalker::allowLeaning)
        .Field("leanDistance", &FPSRigidBodyWalker::leanDistance)
        .Field("jumpSpeed", &FPSRigidBodyWalker::jumpSpeed)
        .Field("lowerGunForClimb", &FPSRigidBodyWalker::lowerGunForClimb)
        .Field("lowerGunForSwim", &FPSRigidBodyWalker::lowerGunForSwim)
        .Field("lowerGunForHold", &FPSRigidBodyWalker::lowerGunForHold)
        .Field("holdBreathDuration", &FPSRigidBodyWalker::holdBreathDuration)
        .Field("drownDamage", &FPSRigidBodyWalker::drownDamage)
        .Field("diagonalStrafeAmt", &FPSRigidBodyWalker::diagonalStrafeAmt)
        .Field("backwardSpeedPercentage", &FPSRigidBodyWalker::backwardSpeedPercentage)
        .Field("crouchSpeedPercentage", &FPSRigidBodyWalker::crouchSpeedPercentage)
        .Field("proneSpeedPercentage", &FPSRigidBodyWalker::proneSpeedPercentage)
        .Field("strafeSpeedPercentage", &FPSRigidBodyWalker::strafeSpeedPercentage)
        .Field("zoomSpeedPercentage", &FPSRigidBodyWalker::zoomSpeedPercentage)
        .Field("zoomSpeed", &FPSRigidBodyWalker::zoomSpeed)
        .Field("gravity", &FPSRigidBodyWalker::gravity)
        .Field("maxVelocityChange", &FPSRigidBodyWalker::maxVelocityChange)
        .Field("slopeLimit", &FPSRigidBodyWalker::slopeLimit)
        .Field("fallDamageThreshold", &FPSRigidBodyWalker::fallDamageThreshold)
        .Field("fallDamageMultiplier", &FPSRigidBodyWalker::fallDamageMultiplier)
        .Field("antiBunnyHopFactor", &FPSRigidBodyWalker::antiBunnyHopFactor)
        .Field("playerHeightMod", &FPSRigidBodyWalker::playerHeightMod)
        .Field("crouchHeightPercentage", &FPSRigidBodyWalker::crouchHeightPercentage)
        .Field("clipMask", &FPSRigidBodyWalker::clipMask)
        .Field("CameraObj", &FPSRigidBodyWalker::CameraObj)
        .Field("mainObj", &FPSRigidBodyWalker::mainObj)
        .Field("leanObj", &FPSRigidBodyWalker::leanObj)
        .Field("weaponObj", &FPSRigidBodyWalker::weaponObj)
        .Field("agent", &FPSRigidBodyWalker::agent)
        .Field("landfx", &FPSRigidBodyWalker::landfx)
        .Field("forwardCollision", &FPSRigidBodyWalker::forwardCollision);
}

// Returns the first problem found, or an empty string when the values are usable. The tests are
// written as negated conditions so that a NaN is rejected too.
std::string FPSRigidBodyWalker::Validate() const {
    // At -2 the standing sweep distance in UpdateProbeSegment, playerHeightMod * 0.2 + 0.4, would
    // shrink to 0.
    if (!(playerHeightMod > -2.f)) return "playerHeightMod must be above -2, got " + Format::Number(playerHeightMod);
    if (!(crouchHeightPercentage > 0.f && crouchHeightPercentage <= 1.f))
        return "crouchHeightPercentage must be above 0 and at most 1, got " + Format::Number(crouchHeightPercentage);
    // Regeneration is capped at this value, so with 0 an empty reserve could never refill and a
    // limited sprint would stay cancelled.
    if (!(staminaForSprint > 0.f)) return "staminaForSprint must be above 0, got " + Format::Number(staminaForSprint);
    return {};
}

Vector3 FPSRigidBodyWalker::position() const { return transform()->position(); }

void FPSRigidBodyWalker::SetPosition(Vector3 value) { transform()->SetPosition(value); }

// body_ stays empty when the object has no Rigidbody, and FixedUpdate then skips its step.
void FPSRigidBodyWalker::Awake() {
    Locator::Add(this, true);
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

// The order matters. UpdateProbeSegment fills the segment that CapsuleDown casts, velocity is
// sampled before the climbing and driving code reads it, and Face sets the rotation that Drive
// uses to turn local input into a world direction. The stamina display is fed ahead of the guards,
// so it is still updated when the rest of the step is skipped.
void FPSRigidBodyWalker::FixedUpdate() {
    if (ui_) ui_->SetStamina(staminaForSprintAmt, staminaForSprint);
    if (Time::timeScale() == 0.f || !body_ || !capsule_ || !input_ || !player_ || !movement_) return;
    WeaponBehaviorComponent = player_->WeaponBehaviorComponent;
    UpdateProbeSegment();
    velocity = body_->velocity();
    // At 1 hit point or less the inputs keep their last values. Drive uses the same limit to stop
    // steering, so these stale values do not move the body.
    if (player_->hitPoints > 1.f) ReadInput();
    hideWeapon = (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
                 (holdingObject && lowerGunForHold);
    if (grounded) UpdateGrounded();
    else UpdateAirborne();
    UpdateClimbAndSwim();
    UpdateBreath();
    ProbeGround();
    ProbeSlope();
    // Cuts both axes when they are pressed together. Full forward and full right have a combined
    // length of about 1.41, so a diagonalStrafeAmt of 0.7071 brings the diagonal back to 1.
    limitStrafeSpeed = std::fabs(inputX) > 0.5f && std::fabs(inputY) > 0.5f ? diagonalStrafeAmt : 1.f;
    Face();
    Drive();
    AddVerticalForces();
}

// The ground-probe segment and the forward sweep values, refreshed by stance.
void FPSRigidBodyWalker::UpdateProbeSegment() {
    const float height = capsule_->height, radius = capsule_->radius;
    const Vector3 pos = position();
    probeBottom_ = pos;
    probeTop_ = pos + kUp * (height * 0.5f - radius * 1.25f);
    if (prone) {
        capsuleCastDist = radius * 0.5f + 0.01f;
        sweepBase = pos;
    } else if (crouched) {
        capsuleCastDist = radius + 0.01f;
        sweepBase = pos;
    } else {
        capsuleCastDist = playerHeightMod * 0.2f + 0.4f;
        sweepBase = pos - kUp * (0.66f * radius + 0.2f);
    }
    sweepHeight = pos + kUp * (0.66f * height - radius);
}

// A pitch above 25 while prone blocks movement: ReadInput answers it by zeroing the inputs.
bool FPSRigidBodyWalker::LookingUpWhileProne() const { return prone && look_ && look_->inputY > 25.f; }

// Takes the raw axes into inputX and inputY, then eases the smoothed pair toward them. Drive moves
// by the smoothed values, while the sprint and speed-factor code looks at the raw ones.
void FPSRigidBodyWalker::ReadInput() {
    const float dt = Time::deltaTime();
    const bool lookingUp = LookingUpWhileProne();
    const float moveY = input_->moveY;
    if (forwardCollision.wall) {
        if (!grounded || forwardCollision.step) inputY = lookingUp ? 0.f : moveY;
        else {
            // Against a wall at head height only pulling back is taken in, at once.
            if (moveY < 0.f) inputY = moveY;
            InputYLerpSpeed = 128.f;
        }
    } else {
        // An active sprint holds full forward and skips the easing, so the smoothed value is at 1
        // from the first step.
        if (sprintActive) inputY = inputYSmoothed = 1.f;
        else if (lookingUp) inputY = inputYSmoothed = 0.f;
        else inputY = moveY;
        InputYLerpSpeed = swimming ? 3.f : InputLerpSpeed;
        // Climbing a step lifts the body by stairHeight and carries it forward directly. inputY is
        // zeroed meanwhile, which lets the smoothed forward input decay; Running also accepts
        // forwardHold, so this zero alone does not end a sprint.
        if (input_->forwardHold && forwardCollision.step) {
            inputY = 0.f;
            isStair = false;
            body_->MovePosition(body_->position() + Vector3(0.f, stairHeight, 0.f) +
                                transform()->forward() * forwardCollision.vertical() * movement_->speed * dt);
        }
    }
    InputXLerpSpeed = swimming ? 3.f : InputLerpSpeed;
    if (lookingUp) inputX = inputXSmoothed = 0.f;
    else inputX = input_->moveX;
    // The share of the gap closed per step is dt times the rate: at a step of 0.02 s, the swimming
    // rate of 3 closes 6 percent, which gives the slow drift in water.
    inputXSmoothed = Mathf::Lerp(inputXSmoothed, inputX, dt * InputXLerpSpeed);
    inputYSmoothed = Mathf::Lerp(inputYSmoothed, inputY, dt * InputYLerpSpeed);
}

// Also runs while climbing or swimming, since ProbeGround counts both as grounded. Landed goes
// first, and the sprint button is read before UpdateStamina, which may cancel the sprint and sets
// canRun for UpdateSpeedTarget.
void FPSRigidBodyWalker::UpdateGrounded() {
    airTimeState = true;
    if (falling) Landed();
    UpdateSprintButton();
    UpdateStamina();
    UpdateSpeedTarget();
    UpdateSpeedFactors();
    UpdateStance();
    UpdateLean();
}

void FPSRigidBodyWalker::UpdateAirborne() {
    const float height = position().y;
    // airTime is stamped once per departure from the ground; refreshing it each step would keep
    // Drive's steering grace from running out.
    if (airTimeState) {
        airTime = Time::time();
        airTimeState = false;
    }
    fallingDistance = fallStartLevel - height;
    // The start level is taken on the first airborne step, not at the top of a jump. A jump that
    // lands back at its starting height therefore counts as no drop.
    if (!falling) {
        falling = true;
        fallStartLevel = height;
    }
}

// The whole drop counts once it passes the threshold; short drops make no landing sound.
void FPSRigidBodyWalker::Landed() {
    const float height = position().y;
    const float drop = fallStartLevel - height;
    fallingDistance = 0.f;
    landStartTime = Time::time();
    if (drop > 2.f) {
        if (!inWater) PlayAtCamera(landfx);
        CrossFadeCamera("CameraLand");
    }
    // The damage uses the full drop, not the excess. With a threshold of 5, leaving the ground at
    // height 10 and landing at 4 passes 6 on, not 1.
    if (height < fallStartLevel - fallDamageThreshold && !inWater) CalculateFallingDamage(drop);
    falling = false;
}

// The product is cut to a whole number: a multiplier of 2.5 and a drop of 5.5 give 13.75, applied
// as 13. A multiplier of 0 or less turns fall damage off.
void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    if (fallDamageMultiplier > 0.f && player_) player_->ApplyDamage(static_cast<int>(fallDamageMultiplier * fallDistance));
}

// A press toggles sprint; a release ends it once the button was held longer than sprintDelay.
void FPSRigidBodyWalker::UpdateSprintButton() {
    const bool held = input_->sprintHold;
    const float now = Time::time();
    // Time::time() slows along with timeScale, so the delay is scaled to keep its real length. At
    // a scale of 0.35, a delay of 0.4 becomes 0.14 game seconds, still 0.4 real ones.
    const float delay = sprintDelay * Time::timeScale();
    // With no forward or backward input a new press is not latched. If the button is still held
    // once inputY is non-zero, it counts as a press then.
    if (inputY == 0.f) {
        if (!held) sprintActive = false;
        return;
    }
    // The two state flags turn the held button into single press and release events. With a delay
    // of 0.4, a press at 10.0 released at 10.2 leaves the sprint as toggled; released at 11.0 it
    // ends the sprint.
    if (held && !sprintStartState) {
        sprintStart = now;
        sprintEndState = false;
        sprintStartState = true;
        if (sprintEnd - now < delay) sprintActive = !sprintActive;
    } else if (!held && !sprintEndState) {
        sprintEnd = now;
        sprintEndState = true;
        sprintStartState = false;
        if (now - sprintStart > delay) sprintActive = false;
    }
}

// Crouching, lying prone, a pending cancel or lost ground each stop the run even while
// sprintActive is still set.
bool FPSRigidBodyWalker::Running() const {
    return (inputY > 0.f || input_->forwardHold) && sprintActive && !crouched && !prone && !cancelSprint && grounded;
}

void FPSRigidBodyWalker::UpdateStamina() {
    const bool weaponZooms = input_->zoomHold && WeaponBehaviorComponent && WeaponBehaviorComponent->canZoom;
    const bool anyDirection = input_->forwardHold || input_->backHold || input_->leftHold || input_->rightHold;
    const bool outOfBreath = limitedSprint && staminaForSprintAmt <= 0.f;
    // Firing, reloading or aiming breaks a sprint, as do moving back, releasing the directions,
    // jumping, swimming, climbing and an empty reserve. Clearing sprintActive as well means a
    // fresh press is needed to resume.
    if ((sprintActive && (input_->fireHold || input_->reloadPress || weaponZooms)) ||
        (player_->zoomed && input_->fireHold) || !anyDirection || input_->backHold || jumping || swimming ||
        climbing || outOfBreath) {
        cancelSprint = true;
        sprintActive = false;
    }
    // breathFxState limits the sound to once per exhaustion; the recovery branches below clear it.
    if (outOfBreath && !breathFxState && player_->catchBreath && catchBreathSound) {
        PlayAtCamera(player_->catchBreath);
        breathFxState = true;
    }
    // While the zoom button is held the cancel stays in force, so Running stays false until it is
    // released.
    if (!input_->zoomHold && !sprintActive) cancelSprint = false;
    if (outOfBreath) staminaDepleted = true;

    const float dt = Time::deltaTime();
    if (Running()) {
        canRun = true;
        player_->zoomed = false;
        sprintStopState = true;
        // Sprinting drains 2 units per second, so a reserve of 5 lasts 2.5 seconds. The floor at 0
        // matters because an empty reserve is what triggers outOfBreath on the next step.
        if (limitedSprint && staminaForSprintAmt > 0.f) staminaForSprintAmt = std::max(0.f, staminaForSprintAmt - 2.f * dt);
        return;
    }
    // Stamped only on the first step after a run, so the recovery pause is measured from the
    // moment the run stopped.
    if (sprintStopState) {
        sprintStopTime = Time::time();
        sprintStopState = false;
    }
    canRun = false;
    if (!limitedSprint) return;
    // Without the wait, stamina returns at 1 unit per second as soon as the run stops. With it, a
    // partly used reserve returns at 0.25 per second, so regaining 1 unit takes 4 seconds.
    if (!sprintRegenWait) {
        staminaForSprintAmt = std::min(staminaForSprint, staminaForSprintAmt + dt);
        breathFxState = false;
    } else if (staminaDepleted) {
        // Run dry, the player catches breath for the whole pause and is then fully rested.
        if (Time::time() > sprintStopTime + sprintRegenTime) {
            staminaForSprintAmt = staminaForSprint;
            staminaDepleted = false;
            breathFxState = false;
        }
    } else {
        staminaForSprintAmt = std::min(staminaForSprint, staminaForSprintAmt + 0.25f * dt);
    }
}

// Moves the shared speed toward the sprint, swim or walk target, scaled by the speed power-up: 12
// units per second each second while running, 16 otherwise. Within 0.1 of the target it is left
// alone. Airborne steps do not come here, so the speed is carried through a jump.
void FPSRigidBodyWalker::UpdateSpeedTarget() {
    const float boost = PowerUpLevels::SpeedFactor();
    const float target = canRun ? sprintSpeed * boost : (swimming ? swimSpeed : walkSpeed) * boost;
    const float rate = (canRun ? 12.f : 16.f) * Time::deltaTime();
    float& current = movement_->speed;
    if (current < target - 0.1f) current += rate;
    else if (current > target + 0.1f) current -= rate;
}

// Each factor shifts by at most 1 per second, so a change from 1 to 0.6 takes 0.4 seconds instead
// of jolting. The crouch factor stays low until midPos is back at standingCamHeight. The strafe
// factor applies to purely sideways movement; diagonals are handled by limitStrafeSpeed.
void FPSRigidBodyWalker::UpdateSpeedFactors() {
    Approach(zoomSpeedAmt, zoomSpeed ? zoomSpeedPercentage : 1.f, 1.f);
    Approach(crouchSpeedAmt, crouched || midPos < standingCamHeight ? crouchSpeedPercentage : 1.f, 1.f);
    Approach(proneSpeedAmt, prone && midPos < standingCamHeight ? proneSpeedPercentage : 1.f, 1.f);
    Approach(speedAmtY, inputY >= 0.f ? 1.f : backwardSpeedPercentage, 1.f);
    Approach(speedAmtX, inputX != 0.f && inputY == 0.f ? strafeSpeedPercentage : 1.f, 1.f);
}

void FPSRigidBodyWalker::UpdateClimbAndSwim() {
    if (jumping || !(climbing || swimming)) return;
    const float moveY = input_->moveY;
    // Without forward input the vertical speed is zeroed, so the player hangs in place on a ladder
    // or in water.
    if (moveY <= 0.1f) {
        movement_->SetVelocity(Vector3(velocity.x, 0.f, velocity.z));
        return;
    }
    const float pitch = look_ ? look_->inputY : 0.f;
    if (climbing) {
        // Looking up climbs and looking down descends, with 1 added so that a level look still
        // rises. With climbSpeed 4, pitch 24 gives 3, pitch -12 gives 0, and pitch 48 gives 5,
        // clamped to 4.
        verticalSpeedAmt = Mathf::Clamp(climbSpeed * (pitch / 48.f) + 1.f, -climbSpeed, climbSpeed);
    } else {
        verticalSpeedAmt = Mathf::Clamp(verticalSpeedAmt, -swimSpeed, swimSpeed);
        engine::RaycastHit hit;
        // Looking down by 15 or more with the bottom in reach holds the depth rather than pressing
        // into the floor. Otherwise, with swimSpeed 4, pitch -24 gives 4 * -0.5 + 1 = -1, a slow
        // dive.
        if (belowWater) verticalSpeedAmt = pitch <= -15.f && CapsuleDown(hit) ? 0.f : swimSpeed * (pitch / 48.f) + 1.f;
        else verticalSpeedAmt = pitch < -55.f ? swimSpeed * -std::fabs(pitch / 48.f) + 1.f : 0.f;
    }
    movement_->SetVelocity(Vector3(velocity.x, verticalSpeedAmt, velocity.z));
}

// Drowning is flagged at two thirds of the breath time, and damage begins once all of it is used.
// With 15 seconds, the flag comes after 10 and the damage after 15, repeating every 1.75 seconds.
// Surfacing after the flag plays the gasp once.
void FPSRigidBodyWalker::UpdateBreath() {
    const float now = Time::time();
    if (holdingBreath) {
        if (now - diveStartTime > holdBreathDuration / 1.5f) drowning = true;
        if (now - diveStartTime > holdBreathDuration && now > drownStartTime) {
            player_->ApplyDamage(static_cast<int>(drownDamage));
            drownStartTime = now + 1.75f;
        }
    } else if (drowning) {
        PlayAtCamera(player_->gasp, 0.75f);
        drowning = false;
    }
}

// The cast is narrower than the body, at 0.9 of its radius, so a wall touching its side is not
// taken for ground.
bool FPSRigidBodyWalker::CapsuleDown(engine::RaycastHit& hit) const {
    return engine::Physics::CapsuleCast(probeBottom_, probeTop_, capsule_->radius * 0.9f, -transform()->up(), hit,
                                        capsuleCastHeight, clipMask);
}

void FPSRigidBodyWalker::ProbeGround() {
    engine::RaycastHit hit;
    const bool hitGround = CapsuleDown(hit);
    // Ladders and water count as ground so that stance, stamina and steering keep working there.
    grounded = hitGround || climbing || swimming;
    if (!footsteps_) return;
    if (climbing) {
        if (footsteps_->dirtLand) landfx = footsteps_->dirtLand;
        return;
    }
    if (!hitGround || inWater || swimming) return;
    // A tag without a landing clip leaves the previous one in landfx.
    if (auto clip = footsteps_->LandClip(hit.collider->tag())) landfx = clip;
}

// Decides whether steep ground is being walked up. A second ray one radius ahead, along the
// previous step's moveDirection, compares heights: ground at 1.0 here and 1.4 ahead is too steep,
// while 0.6 ahead is a way down and allowed. When the first ray hits nothing, the last verdict
// stands.
void FPSRigidBodyWalker::ProbeSlope() {
    engine::RaycastHit hit;
    const Vector3 down = -transform()->up();
    if (!engine::Physics::Raycast(position(), down, hit, rayCastHeight, clipMask)) return;
    if (VectorMath::Angle(hit.normal, kUp) > static_cast<float>(slopeLimit) && !inWater) {
        engine::RaycastHit ahead;
        const Vector3 from = position() + VectorMath::Normalize(moveDirection) * capsule_->radius;
        rayTooSteep = engine::Physics::Raycast(from, down, ahead, rayCastHeight, clipMask) && ahead.point.y - hit.point.y >= 0.f;
    } else {
        rayTooSteep = false;
    }
    if (footsteps_) footsteps_->materialType = hit.collider->tag();
}

// The body turns with the camera's yaw.
void FPSRigidBodyWalker::Face() {
    if (!CameraObj) return;
    engine::Transform* camera = CameraObj->transform();
    transform()->SetLocalRotation(engine::QuaternionMath::Euler(0.f, camera->localEulerAngles().y, 0.f));
    transform()->SetRotation(engine::QuaternionMath::Euler(0.f, camera->eulerAngles().y, 0.f));
}

void FPSRigidBodyWalker::Drive() {
    const float hp = player_->hitPoints;
    const bool steering = grounded || climbing || swimming || Time::time() < airTime + kSteerAfterLedge;
    if (hp < 1.f || player_->restarting) {
        // Out of the fight the body falls over and the look lets go.
        body_->SetFreezeRotation(false);
        if (look_) look_->SetEnabled(false);
    }
    if (!steering || hp <= 1.f || player_->restarting) return;
    // Both the contact test and the ray test must agree before steering is replaced by a downward
    // push, so one steep contact alone does not stop the player.
    if (capsuleTooSteep && rayTooSteep && !climbing && !swimming) {
        body_->AddForce(Vector3(0.f, -2.f, 0.f), engine::ForceMode::VelocityChange);
        return;
    }
    const Vector3 local(inputXSmoothed * limitStrafeSpeed, 0.f, inputYSmoothed * limitStrafeSpeed);
    moveDirection = transform()->TransformDirection(local) * speed * speedAmtX * speedAmtY * crouchSpeedAmt *
                    proneSpeedAmt * zoomSpeedAmt;
    const float cap = static_cast<float>(maxVelocityChange);
    // The force is the gap between wanted and current velocity, so it brakes as well as
    // accelerates. With a cap of 5, going from 1 to a wanted 8 adds 5 in this step and leaves the
    // rest for later ones. The vertical part is cleared so that falls and jumps are not cancelled.
    velocityChange = moveDirection - velocity;
    velocityChange.x = Mathf::Clamp(velocityChange.x, -cap, cap);
    velocityChange.z = Mathf::Clamp(velocityChange.z, -cap, cap);
    velocityChange.y = 0.f;
    if (climbing) {
        if (input_->moveY > 0.1f) {
            velocityChange.y = verticalSpeedAmt;
        } else if (input_->jumpHold) {
            velocityChange.y = climbSpeed * 0.75f;
            inputY = inputYSmoothed = 1.f;
        } else if (input_->crouchHold) {
            velocityChange.y = -climbSpeed * 0.75f;
            inputY = -1.f;
            inputYSmoothed = 1.f;
        }
    }
    body_->AddForce(velocityChange, engine::ForceMode::VelocityChange);
    // The navigation agent is moved to the body, keeping it in step with physics-driven movement.
    if (agent) agent->Warp(body_->position());
}

void FPSRigidBodyWalker::AddVerticalForces() {
    if (climbing) {
        body_->useGravity = false;
        return;
    }
    if (!swimming) {
        body_->useGravity = true;
        // Multiplying by mass makes the added downward acceleration equal to gravity whatever the
        // body weighs. It comes on top of the engine's own gravity.
        body_->AddForce(Vector3(0.f, -static_cast<float>(gravity) * body_->mass, 0.f));
        return;
    }
    body_->useGravity = false;
    const float now = Time::time();
    engine::RaycastHit hit;
    // For the first 0.2 seconds of a swim the buoyancy control waits. If a landing was recorded
    // less than 0.3 seconds ago, the body is pushed down until the probe finds the bottom, so a
    // plunge carries on below the surface.
    if (now < swimStartTime + 0.2f) {
        if (now < landStartTime + 0.3f && !CapsuleDown(hit))
            body_->AddForce(Vector3(0.f, -6.f, 0.f), engine::ForceMode::VelocityChange);
        return;
    }
    // The vertical swim speed changes by 4 per second, so reaching the full 3 from rest takes 0.75
    // seconds. With neither button held, an underwater body eases toward a slow sink of 0.2.
    const float rate = 4.f * Time::deltaTime();
    if (input_->jumpHold && belowWater) {
        swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, 3.f, rate);
        if (holdingBreath) canWaterJump = false;
    } else if (input_->crouchHold) {
        swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, -3.f, rate);
    } else if (belowWater) {
        swimmingVerticalSpeed = Mathf::MoveTowards(swimmingVerticalSpeed, -0.2f, rate);
    } else {
        swimmingVerticalSpeed = 0.f;
    }
    // Rising with held breath blocks the water jump, and it is allowed again once jump is let go
    // at the surface. A button held all the way up therefore does not enable a leap out.
    if (!belowWater && !input_->jumpHold) canWaterJump = true;
    body_->AddForce(Vector3(0.f, swimmingVerticalSpeed, 0.f), engine::ForceMode::VelocityChange);
}

void FPSRigidBodyWalker::OnCollisionStay(const engine::Collision& collision) {
    if (!capsule_) return;
    const float bottom = position().y + capsule_->center.y - capsule_->height * 0.5f;
    engine::GameObject* other = collision.gameObject();
    for (const engine::ContactPoint& contact : collision.contacts()) {
        // Keeps contacts below the centre of the capsule's lower cap and skips side touches. With
        // the bottom at 0 and a radius of 0.5, a contact at 0.7 is ignored.
        if (contact.point.y >= bottom + capsule_->radius) continue;
        const float slope = VectorMath::Angle(contact.normal, kUp);
        // Parenting makes the player ride along with the platform. parentState stops repeated
        // parenting while contact lasts, and faces steeper than 70 degrees do not carry the
        // player.
        if (!parentState && other && other->layer == kPlatformLayer && slope <= 70.f) {
            transform()->SetParent(other->transform());
            parentState = true;
        }
        lowpos = std::min(lowpos, contact.point.y);
        capsuleTooSteep = slope > static_cast<float>(slopeLimit) && !inWater && lowpos < bottom - 0.2f;
    }
}

void FPSRigidBodyWalker::OnCollisionExit(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->layer == kPlatformLayer) {
        // Leaving a platform returns the body to mainObj, or to no parent when removeRoot is set
        // on the recentering object.
        if (recenter_ && recenter_->removeRoot) transform()->SetParent(nullptr);
        else transform()->SetParent(mainObj ? mainObj->transform() : nullptr);
    }
    // Leaving one collider clears these flags even if others still touch; OnCollisionStay sets the
    // platform and slope flags again from the remaining contacts.
    parentState = false;
    capsuleTooSteep = false;
    inWater = false;
    lowpos = position().y;
}

// Falls back from the stored camera to the main camera and then to the body's own transform, so
// callers can use the result without a null check.
engine::Transform* FPSRigidBodyWalker::CameraTransform() const {
    if (mainCamera_) return mainCamera_.get();
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform() : transform();
}

void FPSRigidBodyWalker::PlayAtCamera(const std::shared_ptr<engine::AudioClip>& clip, float volume) const {
    // An unset clip is silently skipped, which lets callers pass optional sounds such as landfx
    // unchecked.
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, CameraTransform()->position(), volume);
}

// The camera's jump and landing clips restart from their beginning.
void FPSRigidBodyWalker::CrossFadeCamera(const char* clip) const {
    auto* animation = CameraTransform()->gameObject()->GetComponent<engine::Animation>();
    // A camera without the Animation component or without the named clip simply plays nothing.
    if (!animation || !(*animation)[clip]) return;
    if (animation->IsPlaying(clip)) animation->Rewind(clip);
    animation->CrossFade(clip, 0.35f);
}

ENGINE_REGISTER_COMPONENT(FPSRigidBodyWalker);

}  // namespace game
