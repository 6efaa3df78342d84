/*
 * Places the held weapon and sets the view each frame from the player's stance, zoom, recoil and
 * bobbing. Update first smooths the model and camera toward the targets left by the previous
 * frame, then picks a standing, walking or sprinting pose, and last lets ZoomedView or NormalView
 * write new targets. Those two also set look sensitivity and feed the bob components, whose
 * translateChange comes back through BobX and BobY. The pose steps only fill shared fields, so
 * they must run before the view that adds them up.
 */
#include "game/weapons/ironsights.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/horizontal_bob.h"
#include "game/player/input_control.h"
#include "game/player/smooth_mouse_look.h"
#include "game/player/vertical_bob.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

using engine::Mathf;
using engine::Time;

namespace {
constexpr float kRecoilSeconds = 0.1f, kRecoilReturn = 0.25f;
constexpr float kLowCamera = 0.85f;  // of the standing height: the weapon sits lower below it
constexpr float kSprintClipZoomLimit = 0.35f;
// BobX and BobY divide this by the frame time, while HandOverBob multiplies kHandOver by it, so
// the two scalings work against each other. Change them together.
constexpr float kBobStep = 0.12f;
constexpr float kAmountRate = 0.5f, kAngleRate = 0.75f;    // per second toward a stance's bob
constexpr float kAmountDecay = 1.f, kAngleDecay = 2.f;     // per second in the air
constexpr float kHandOver = 100.f;

// Both tests run in turn, so a step up that passes the target is taken back in the same call: from
// 0.095 toward 0.1 with step 0.01 it goes to 0.105 and returns to 0.095. The value thus rests
// within a step of the target rather than exactly on it.
void Toward(float& amount, float target, float step) {
    if (amount < target) amount += step;
    if (amount > target) amount -= step;
}

void Decay(float& amount, float step) {
    if (amount > 0.f) amount -= step;
}
}  // namespace

void Ironsights::Reflect(engine::Reflection<Ironsights>& r) {
    using I = Ironsights;
    r.Field("playerObj", &I::playerObj)
        .Field("weaponObj", &I::weaponObj)
        .Field("CameraObj", &I::CameraObj)
        .Field("WeapCameraObj", &I::WeapCameraObj)
        .Field("gunObj", &I::gunObj)
        .Field("gun", &I::gun)
        .Field("weapon", &I::weapon)
        .Field("AimingSmoothMouseLookComponent", &I::AimingSmoothMouseLookComponent)
        .Field("defaultFov", &I::defaultFov)
        .Field("sprintFov", &I::sprintFov)
        .Field("weaponCamFovDiff", &I::weaponCamFovDiff)
        .Field("nextFov", &I::nextFov)
        .Field("newFov", &I::newFov)
        .Field("FovSmoothSpeed", &I::FovSmoothSpeed)
        .Field("zoomMode", &I::zoomMode, {"hold", "toggle", "both"})
        .Field("zoomSensitivity", &I::zoomSensitivity)
        .Field("sightsUpSnd", &I::sightsUpSnd)
        .Field("sightsDownSnd", &I::sightsDownSnd)
        .Field("zoomSfxState", &I::zoomSfxState)
        .Field("sprintStrafeRoll", &I::sprintStrafeRoll)
        .Field("walkStrafeRoll", &I::walkStrafeRoll)
        .Field("cameraIdleBob", &I::cameraIdleBob)
        .Field("cameraSwimBob", &I::cameraSwimBob)
        .Field("WalkHorizontalBobAmount", &I::WalkHorizontalBobAmount)
        .Field("WalkVerticalBobAmount", &I::WalkVerticalBobAmount)
        .Field("WalkBobPitchAmount", &I::WalkBobPitchAmount)
        .Field("WalkBobRollAmount", &I::WalkBobRollAmount)
        .Field("WalkBobYawAmount", &I::WalkBobYawAmount)
        .Field("WalkBobSpeed", &I::WalkBobSpeed)
        .Field("CrouchHorizontalBobAmount", &I::CrouchHorizontalBobAmount)
        .Field("CrouchVerticalBobAmount", &I::CrouchVerticalBobAmount)
        .Field("CrouchBobPitchAmount", &I::CrouchBobPitchAmount)
        .Field("CrouchBobRollAmount", &I::CrouchBobRollAmount)
        .Field("CrouchBobYawAmount", &I::CrouchBobYawAmount)
        .Field("CrouchBobSpeed", &I::CrouchBobSpeed)
        .Field("ProneHorizontalBobAmount", &I::ProneHorizontalBobAmount)
        .Field("ProneVerticalBobAmount", &I::ProneVerticalBobAmount)
        .Field("ProneBobPitchAmount", &I::ProneBobPitchAmount)
        .Field("ProneBobRollAmount", &I::ProneBobRollAmount)
        .Field("ProneBobYawAmount", &I::ProneBobYawAmount)
        .Field("ProneBobSpeed", &I::ProneBobSpeed)
        .Field("ZoomHorizontalBobAmount", &I::ZoomHorizontalBobAmount)
        .Field("ZoomVerticalBobAmount", &I::ZoomVerticalBobAmount)
        .Field("ZoomBobPitchAmount", &I::ZoomBobPitchAmount)
        .Field("ZoomBobRollAmount", &I::ZoomBobRollAmount)
        .Field("ZoomBobYawAmount", &I::ZoomBobYawAmount)
        .Field("ZoomBobSpeed", &I::ZoomBobSpeed)
        .Field("SprintHorizontalBobAmount", &I::SprintHorizontalBobAmount)
        .Field("SprintVerticalBobAmount", &I::SprintVerticalBobAmount)
        .Field("SprintBobPitchAmount", &I::SprintBobPitchAmount)
        .Field("SprintBobRollAmount", &I::SprintBobRollAmount)
        .Field("SprintBobYawAmount", &I::SprintBobYawAmount)
        .Field("SprintBobSpeed", &I::SprintBobSpeed)
        .Field("gunup", &I::gunup)
        .Field("switchMove", &I::switchMove)
        .Field("climbMove", &I::climbMove)
        .Field("jumpAmt", &I::jumpAmt)
        .Field("side", &I::side)
        .Field("raise", &I::raise)
        .Field("reloading", &I::reloading);
}

// Most of the lookups may come up empty. Without playerObj the walker, player and input stay
// unset, and Update then does nothing.
void Ironsights::Start() {
    mainCamera_ = engine::Camera::main();
    if (mainCamera_) mainCamTransform = mainCamera_->transform();
    if (WeapCameraObj) weaponCamera_ = WeapCameraObj->GetComponent<engine::Camera>();
    if (CameraObj) SmoothMouseLook = CameraObj->GetComponent<game::SmoothMouseLook>();
    if (weaponObj) PlayerWeaponsComponent = weaponObj->GetComponent<PlayerWeapons>();
    if (!playerObj) return;
    FPSWalker = playerObj->GetComponent<FPSRigidBodyWalker>();
    VerticalBob = playerObj->GetComponentInChildren<game::VerticalBob>(true);
    HorizontalBob = playerObj->GetComponentInChildren<game::HorizontalBob>(true);
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    InputComponent = playerObj->GetComponent<InputControl>();
}

// A paused game, a zero frame or no weapon leaves the model and the view as they are.
void Ironsights::Update() {
    const float dt = Time::deltaTime();
    // The methods called from here use these five without testing them, so this check must stay
    // first. Cameras, bobs and PlayerWeaponsComponent are optional and are tested where they are
    // used.
    if (!weapon || !gun || !FPSWalker || !FPSPlayerComponent || !InputComponent) return;
    // BobX and BobY divide by dt, so a zero frame must not get past this line.
    if (Time::timeScale() <= 0.f || dt <= 0.f) return;
    SmoothTowardTargets(dt);
    Recoil();
    if (FPSWalker->moving) MovingPose(dt);
    else StandingPose(dt);
    BobShape();
    // The kick is added on top of the smoothed depth and has its own smoothing, so recoil does not
    // disturb the pose's targets.
    gun->SetLocalPosition(engine::Vector3(newPosX, newPosY, newPosZ + zPosRec));
    JumpOffset();
    // Must be read before CanZoom, which holds the zoom back while the sprint clip is too far
    // along.
    gunAnimTime = SprintClipTime();
    if (CanZoom()) ZoomedView(dt);
    else NormalView(dt);
}

bool Ironsights::Zoomed() const { return FPSPlayerComponent->zoomed; }

bool Ironsights::Melee() const { return weapon->Melee(); }

bool Ironsights::SoundsSights() const { return !Melee() && !weapon->unarmed; }

float Ironsights::CameraHeight() const { return FPSWalker->midPos; }

// The weapon camera takes the main camera's view of the last frame, less its difference.
void Ironsights::SmoothTowardTargets(float dt) {
    newPosX = Mathf::SmoothDamp(newPosX, nextPosX, dampVelX, yDampSpeed, Mathf::Infinity, dt);
    newPosY = Mathf::SmoothDamp(newPosY, nextPosY, dampVelY, yDampSpeed, Mathf::Infinity, dt);
    newPosZ = Mathf::SmoothDamp(newPosZ, nextPosZ, dampVelZ, zDampSpeed, Mathf::Infinity, dt);
    zPosRec = Mathf::SmoothDamp(zPosRec, zPosRecNext, zPosRecVel, kRecoilReturn, Mathf::Infinity, dt);
    // Without a main camera the weapon still moves, but neither field of view changes.
    if (!mainCamera_) return;
    newFov = Mathf::SmoothDamp(mainCamera_->fieldOfView, nextFov, fovVelocity_, FovSmoothSpeed, Mathf::Infinity, dt);
    if (weaponCamera_) weaponCamera_->fieldOfView = mainCamera_->fieldOfView - weaponCamFovDiff;
    mainCamera_->fieldOfView = newFov;
}

// For 0.1 s after a shot the depth offset aims at the weapon's kick, smaller or larger by zoom as
// the weapon sets it, and then at zero. Only the target is set here; SmoothTowardTargets moves
// zPosRec toward it from the next frame on.
void Ironsights::Recoil() {
    if (Time::time() - weapon->shootStartTime >= kRecoilSeconds) zPosRecNext = 0.f;
    else zPosRecNext = Zoomed() ? weapon->kickBackAmtZoom : weapon->kickBackAmtUnzoom;
}

void Ironsights::StandingPose(float dt) {
    nextFov = defaultFov;
    horizontalGunPosAmt = weapon->weaponNormalPosition.x;
    // Fades the leftover sprint shift slowly; WalkingPose removes it at up to 16 per second
    // instead.
    if (weaponSprintXPositionAmt > 0.f) weaponSprintXPositionAmt -= 0.25f * dt;
    sprintBob = 96.f;
    // The height test also covers the time when the camera is still low although the crouch flag
    // is already off.
    const bool low = FPSWalker->crouched || CameraHeight() < kLowCamera * FPSWalker->standingCamHeight;
    if (!reloading && low && !Zoomed()) {
        bobMove = -0.005f;
        sideMove = -0.0125f;
    } else {
        bobMove = sideMove = 0.f;
    }
    // A larger divisor means a smaller sway: 1/800 is 0.00125 units standing, 1/400 is 0.0025
    // swimming, and 1/4800 is about 0.0002 through the sights. Zoom is tested first, so it also
    // steadies a swimmer.
    const float d = Zoomed() && !Melee() ? 4800.f : FPSWalker->swimming ? 400.f : 800.f;
    const float t = Time::time();
    // The two sines run at different rates, so the weapon wanders instead of swinging along one
    // line.
    idleX = std::sin(1.25f * t) / d;
    idleY = std::sin(1.5f * t) / d;
}

void Ironsights::MovingPose(float dt) {
    idleX = idleY = 0.f;
    const FPSRigidBodyWalker& w = *FPSWalker;
    // Two cases take the sprint pose: an upright sprint at full standing height, and moving before
    // proneRisen is set, while prone or sprinting but not crouched or reloading. Crawling
    // therefore comes through SprintPose too, which is why that method keeps testing prone.
    const bool runs = (w.sprintActive && !w.crouched && !w.cancelSprint && CameraHeight() >= w.standingCamHeight &&
                       w.proneRisen) ||
                      (!reloading && !w.proneRisen && !w.crouched && (w.prone || w.sprintActive));
    // A fall of 0.75 or more, or zooming, drops back to the walking pose.
    if (runs && w.fallingDistance < 0.75f && !Zoomed()) SprintPose(dt);
    else WalkingPose(dt);
}

void Ironsights::SprintPose(float dt) {
    const FPSRigidBodyWalker& w = *FPSWalker;
    sprintBob = 128.f;
    // A sprint that is cancelled, or broken by a reload or a jump, keeps its bob divisor but loses
    // the sprint offsets and the wider view.
    if (w.cancelSprint || reloading || w.jumping) {
        gunRunSide = gunRunUp = 1.f;
        nextFov = defaultFov;
        bobMove = -0.01f;
        if (!w.prone) switchMove = 0.f;
        return;
    }
    // The sprint view needs forward or backward input, so a pure strafe or a crawl keeps the
    // default one.
    nextFov = InputComponent->moveY != 0.f && !w.prone ? sprintFov : defaultFov;
    weaponSprintXPositionAmt = Mathf::MoveTowards(weaponSprintXPositionAmt, weapon->weaponSprintPosition.x, 16.f * dt);
    gunRunSide = 2.f;
    // Builds up gradually: from 1 it takes about 1.6 s to reach 1.4. The reset to 1 comes from
    // walking or a broken sprint.
    if (gunRunUp < 1.4f) gunRunUp += 0.25f * dt;
    horizontalGunPosAmt = weapon->weaponNormalPosition.x + weaponSprintXPositionAmt;
    bobMove = gunup + weapon->weaponSprintPosition.y;
}

void Ironsights::WalkingPose(float dt) {
    weaponSprintXPositionAmt = Mathf::MoveTowards(weaponSprintXPositionAmt, 0.f, 16.f * dt);
    gunRunSide = gunRunUp = 1.f;
    horizontalGunPosAmt = weapon->weaponNormalPosition.x + weaponSprintXPositionAmt;
    nextFov = defaultFov;
    if (!reloading && Zoomed() && !Melee()) {
        sprintBob = 96.f;
        bobMove = 0.f;
        // sideMove can keep its old value here because ZoomedView does not read it. In the normal
        // view it still counts.
        return;
    }
    // sprintBob ends up as a divisor, so 216 makes the walking bob weaker than the 128 of a
    // sprint.
    sprintBob = 216.f;
    if (reloading) {
        bobMove = sideMove = 0.f;
        return;
    }
    const bool upright = !FPSWalker->crouched && CameraHeight() >= kLowCamera * FPSWalker->standingCamHeight;
    bobMove = upright ? -0.005f : -0.01f;
    sideMove = upright ? 0.f : -0.0125f;
}

// Prepares the factors for BobX and BobY. The weapon's own bob amount divides sprintBob and the
// result divides the bob, so a larger amount gives a stronger swing: 216 / 2 is 108, 216 / 4 is
// 54. A weapon amount of zero has no meaning here.
void Ironsights::BobShape() {
    bobDir = HorizontalBob && HorizontalBob->waveslice != 0.f ? 1.f : -1.f;
    const bool run = FPSWalker->canRun;
    sprintBobAmtX = sprintBob / (run ? weapon->sprintBobAmountX : weapon->walkBobAmountX);
    sprintBobAmtY = sprintBob / (run ? weapon->sprintBobAmountY : weapon->walkBobAmountY);
    const FPSRigidBodyWalker& w = *FPSWalker;
    // Crawling exaggerates the swing, less so for weapons with the pistol sprint animation. Only
    // NormalView applies these two factors.
    if (w.allowProne && CameraHeight() <= w.crouchingCamHeight && w.prone && w.moving) {
        proneSwayX = weapon->PistolSprintAnim ? 1.5f : 3.5f;
        proneSwayY = weapon->PistolSprintAnim ? 2.5f : 4.5f;
    } else {
        proneSwayX = proneSwayY = 1.f;
    }
}

// A fall of up to 1.25 without a jump, such as a step down, leaves the weapon alone. Otherwise it
// is lifted by 0.015 until 0.175 s after airTime and then held 0.025 lower; through the sights it
// gets one small constant drop.
void Ironsights::JumpOffset() {
    if (!FPSWalker->jumping && FPSWalker->fallingDistance <= 1.25f) jumpmove = 0.f;
    else if (Zoomed()) jumpmove = -0.01f;
    else jumpmove = Time::time() - FPSWalker->airTime < 0.175f ? 0.015f : -0.025f;
}

// A missing animation or clip gives 0, which passes the limit in CanZoom, so weapons without a
// sprint clip can still zoom.
float Ironsights::SprintClipTime() const {
    auto* animation = gunObj ? gunObj->GetComponentInChildren<engine::Animation>() : nullptr;
    if (!animation) return 0.f;
    const bool pistol = weapon->PistolSprintAnim && FPSWalker->canRun;
    const engine::AnimationState* clip = (*animation)[pistol ? "PistolSprinting" : "RifleSprinting"];
    return clip ? clip->normalizedTime() : 0.f;
}

// Zoomed() is what the player asked for; this decides whether the weapon may follow. With a switch
// at 10 s and a readyTime of 0.6, the sights come up only after 10.6 s. While it is false
// NormalView runs even though the zoomed flag is set, so code there still has to test Zoomed().
bool Ironsights::CanZoom() const {
    const float t = Time::time();
    const float switchedAt = PlayerWeaponsComponent ? PlayerWeaponsComponent->switchTime : 0.f;
    const WeaponID id = PlayerWeaponsComponent ? PlayerWeaponsComponent->currentWeaponID : weapon->id;
    return Zoomed() && FPSPlayerComponent->hitPoints > 1.f && switchedAt + weapon->readyTime < t && !reloading &&
           gunAnimTime < kSprintClipZoomLimit && !Melee() && id != WeaponID::Unarmed &&
           weapon->reloadLastStartTime + weapon->reloadLastTime < t;
}

void Ironsights::ZoomedView(float dt) {
    nextFov = weapon->fov();
    FovSmoothSpeed = 0.09f;
    yDampSpeed = 0.09f;
    zDampSpeed = 0.15f;
    const engine::Vector3 pose = weapon->weaponZoomPosition;
    // Sway counts for two thirds in the sights: a side offset of 0.03 moves the weapon by 0.02.
    nextPosX = idleX + pose.x + side / 1.5f + BobX(dt);
    nextPosY = idleY + pose.y + raise / 1.5f + bobMove + switchMove + climbMove + jumpAmt + jumpmove + BobY(dt);
    nextPosZ = pose.z;
    FPSWalker->zoomSpeed = true;
    // zoomSfxState true means the raising sound is due next, false the lowering one. Each view
    // plays its sound and hands the turn to the other.
    if (zoomSfxState) PlaySights(sightsUpSnd, false);
    SetSensitivity(zoomSensitivity);
    MoveBobToward({ZoomHorizontalBobAmount, ZoomVerticalBobAmount, ZoomBobPitchAmount, ZoomBobRollAmount,
                   ZoomBobYawAmount, ZoomBobSpeed},
                  dt);
    const bool swimming = FPSWalker->swimming;
    // The horizontal bob runs at half the vertical speed, which gives two dips for one swing from
    // side to side; the other stances keep this ratio.
    SetBobSpeeds(ZoomBobSpeed * (swimming ? 0.5f : 1.f), ZoomBobSpeed * (swimming ? 0.25f : 0.5f));
    HandOverBob(dt);
}

void Ironsights::NormalView(float dt) {
    const FPSRigidBodyWalker& w = *FPSWalker;
    const InputControl& in = *InputComponent;
    FovSmoothSpeed = 0.18f;
    yDampSpeed = PlayerWeaponsComponent && PlayerWeaponsComponent->switching ? 0.2f : 0.18f;
    zDampSpeed = 0.1f;
    const engine::Vector3 pose = weapon->weaponNormalPosition;
    // Adds up what the pose steps prepared. horizontalGunPosAmt already contains the weapon's
    // normal x position, so pose.x must not be added again, whereas pose.y is added directly
    // below.
    nextPosX = side + idleX + sideMove + horizontalGunPosAmt + w.leanAmt / 60.f + BobX(dt) * proneSwayX;
    nextPosY = raise + idleY + bobMove + climbMove + switchMove + jumpAmt + jumpmove + pose.y + BobY(dt) * proneSwayY;
    nextPosZ = pose.z;
    FPSWalker->zoomSpeed = false;
    if (!zoomSfxState) PlaySights(sightsDownSnd, true);
    SetSensitivity(1.f);

    const bool standing = !w.crouched && !w.prone && CameraHeight() >= w.standingCamHeight;
    // Side input with the forward axis under 0.75 counts as strafing and gets the walking bob
    // instead of the sprint one.
    const bool sideways = in.moveX != 0.f && std::fabs(in.moveY) < 0.75f;
    if (w.sprintActive && !sideways && in.moveY != 0.f && !w.cancelSprint && standing && !Zoomed() && !in.fireHold) {
        if (!w.grounded) DecayBob(dt);
        else MoveBobToward({SprintHorizontalBobAmount, SprintVerticalBobAmount, SprintBobPitchAmount,
                            SprintBobRollAmount, SprintBobYawAmount, SprintBobSpeed},
                           dt);
        SetBobSpeeds(SprintBobSpeed, SprintBobSpeed * 0.5f);
        HandOverBob(dt);
        // Replaces the depth set above, so it has to come after it. The early return keeps the
        // stance branches below from choosing another bob.
        nextPosZ = weapon->weaponSprintPosition.z;
        return;
    }
    if (!w.grounded) {
        // In the air the amounts fade but the bob speeds stay as last set, so landing picks up
        // from there.
        DecayBob(dt);
    } else if (standing) {
        const float roll = WalkBobRollAmount * (w.swimming ? 2.f : 1.f);
        MoveBobToward({WalkHorizontalBobAmount, WalkVerticalBobAmount, WalkBobPitchAmount, roll, WalkBobYawAmount,
                       WalkBobSpeed},
                      dt);
        SetBobSpeeds(WalkBobSpeed * (w.swimming ? 0.5f : 1.f), WalkBobSpeed * (w.swimming ? 0.25f : 0.5f));
    } else if (w.crouched) {
        MoveBobToward({CrouchHorizontalBobAmount, CrouchVerticalBobAmount, CrouchBobPitchAmount, CrouchBobRollAmount,
                       CrouchBobYawAmount, CrouchBobSpeed},
                      dt);
        SetBobSpeeds(CrouchBobSpeed, CrouchBobSpeed * 0.5f);
    } else if (w.prone) {
        MoveBobToward({ProneHorizontalBobAmount, ProneVerticalBobAmount, ProneBobPitchAmount, ProneBobRollAmount,
                       ProneBobYawAmount, ProneBobSpeed},
                      dt);
        SetBobSpeeds(ProneBobSpeed, ProneBobSpeed * 0.5f);
        // Small stick movement up to 0.15 counts as lying still. Prone replaces the weapon's own
        // depth with these fixed values.
        const bool still = std::fabs(in.moveX) <= 0.15f && std::fabs(in.moveY) <= 0.15f;
        nextPosZ = still ? 0.f : 0.02f;
    }
    HandOverBob(dt);
}

// Plays once per change of view at the camera, never for blades or bare hands.
void Ironsights::PlaySights(const std::shared_ptr<engine::AudioClip>& clip, bool nextState) {
    if (!SoundsSights()) return;
    if (clip && mainCamTransform) engine::AudioSource::PlayClipAtPoint(clip, mainCamTransform->position());
    // The turn passes even if there was no clip or camera to play it with, so a missing sound is
    // not retried each frame.
    zoomSfxState = nextState;
}

// Always computed from the look's base sensitivity, so calling it each frame does not compound: a
// base of 4 with factor 0.5 stays at 2.
void Ironsights::SetSensitivity(float factor) const {
    for (game::SmoothMouseLook* look : {SmoothMouseLook.get(), AimingSmoothMouseLookComponent.get()})
        if (look) look->sensitivityAmt = look->sensitivity * factor;
}

// For a 0.02 s frame the step factor is 0.12 / 0.02 = 6. With a change of 0.9, a divisor of 108
// and gunRunSide at 1, the offset is 6 * 0.9 / 108 = 0.05, its sign set by bobDir.
float Ironsights::BobX(float dt) const {
    const float change = HorizontalBob ? HorizontalBob->translateChange : 0.f;
    return bobDir * gunRunSide * (kBobStep / dt) * (change / sprintBobAmtX);
}

float Ironsights::BobY(float dt) const {
    const float change = VerticalBob ? VerticalBob->translateChange : 0.f;
    return bobDir * gunRunUp * (kBobStep / dt) * (change / sprintBobAmtY);
}

// Eases the shared amounts so that a change of stance does not jump. At 0.5 per second, going from
// 0 to 0.1 takes about 0.2 s; the angles move faster. The amounts reach the bob components only
// through HandOverBob, which must follow.
void Ironsights::MoveBobToward(const Bob& target, float dt) {
    Toward(GBamt, target.horizontal, kAmountRate * dt);
    Toward(HBamt, target.vertical, kAmountRate * dt);
    Toward(HPamt, target.pitch, kAngleRate * dt);
    Toward(HRamt, target.roll, kAngleRate * dt);
    Toward(HYamt, target.yaw, kAngleRate * dt);
}

// Fades the bob faster than MoveBobToward builds it, 1 against 0.5 per second for the amounts and
// 2 against 0.75 for the angles.
void Ironsights::DecayBob(float dt) {
    Decay(GBamt, kAmountDecay * dt);
    Decay(HBamt, kAmountDecay * dt);
    Decay(HPamt, kAngleDecay * dt);
    Decay(HRamt, kAngleDecay * dt);
    Decay(HYamt, kAngleDecay * dt);
}

void Ironsights::SetBobSpeeds(float vertical, float horizontal) const {
    if (VerticalBob) VerticalBob->bobbingSpeed = vertical;
    if (HorizontalBob) HorizontalBob->bobbingSpeed = horizontal;
}

// Scales the amounts by the frame time: at 0.02 s k is 2, so an HBamt of 0.05 is passed on as 0.1.
// The stored amounts stay unscaled, which lets them carry over between frames of different length.
void Ironsights::HandOverBob(float dt) const {
    const float k = kHandOver * dt;
    if (VerticalBob) {
        VerticalBob->bobbingAmount = k * HBamt;
        VerticalBob->rollingAmount = k * HRamt;
        VerticalBob->yawingAmount = k * HYamt;
        VerticalBob->pitchingAmount = k * HPamt;
    }
    if (HorizontalBob) HorizontalBob->bobbingAmount = k * GBamt;
}

ENGINE_REGISTER_COMPONENT(Ironsights);

}  // namespace game
