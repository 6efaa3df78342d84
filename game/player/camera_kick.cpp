/*
 * Works out the main camera's place and turn for the frame from values that other scripts and the
 * kick clips leave in its fields. LateUpdate first smooths a point that follows the player, then
 * places the camera and its parent there with the bob offsets, then turns the camera, and last
 * works out the gun's dip for the ironsights. The smoothed point and its speed live on from frame
 * to frame, so a jump has to overwrite tempLerpPos as well, or the next frame glides on from the
 * old place.
 */
#include "game/player/camera_kick.h"

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/world_recenter.h"
#include "game/weapons/ironsights.h"

namespace game {

using engine::Mathf;
using engine::Time;
using engine::Vector3;

namespace {
constexpr float kKickRate = 75.f;
constexpr float kPlatformSmoothing = 0.025f;
}  // namespace

void CameraKick::Reflect(engine::Reflection<CameraKick>& r) {
    r.Field("playerObj", &CameraKick::playerObj)
        .Field("gun", &CameraKick::gun)
        .Field("weaponObj", &CameraKick::weaponObj)
        .Field("CameraYawAmt", &CameraKick::CameraYawAmt)
        .Field("CameraPitchAmt", &CameraKick::CameraPitchAmt)
        .Field("CameraRollAmt", &CameraKick::CameraRollAmt)
        .Field("returnSpeed", &CameraKick::returnSpeed)
        .Field("landTime", &CameraKick::landTime)
        .Field("landAmt", &CameraKick::landAmt)
        .Field("camSmoothSpeed", &CameraKick::camSmoothSpeed)
        .Method("Respawn", &CameraKick::Respawn);
}

void CameraKick::Awake() { Locator::Add(this, false); }

void CameraKick::Start() {
    if (playerObj) {
        walker_ = engine::Ref<FPSRigidBodyWalker>(playerObj->GetComponent<FPSRigidBodyWalker>());
        player_ = engine::Ref<FPSPlayer>(playerObj->GetComponent<FPSPlayer>());
        recenter_ = engine::Ref<WorldRecenter>(playerObj->GetComponent<WorldRecenter>());
        ironsights_ = playerObj->GetComponent<Ironsights>();
        // The first frame starts on the player rather than gliding in from wherever the rig was made.
        tempLerpPos = targetPos = playerObj->transform()->position();
    }
    spawnPointParent = CameraParent()->position();
    spawnRotation = transform()->rotation();
}

engine::Transform* CameraKick::CameraParent() const {
    // Without a parent the camera stands in for it, and Place then sets the same object twice.
    return transform()->parent() ? transform()->parent() : transform();
}

void CameraKick::LateUpdate() {
    const float dt = Time::deltaTime();
    // A paused game stops here, which also keeps the division by the time scale in Follow away
    // from zero.
    if (Time::timeScale() <= 0.f || dt <= 0.f || !walker_ || !playerObj) return;
    auto* animation = GetComponent<engine::Animation>();
    // The clips leave their last value in these fields, so without this reset the camera would go
    // on turning after a kick clip has ended.
    if (!animation || !animation->isPlaying()) CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0.f;
    Follow(dt);
    // The bob offsets are added after the smoothing, so they show in full and are not damped along
    // with the body's movement.
    Place(tempLerpPos + playerObj->transform()->right() * dampOriginX + Vector3(0.f, dampOriginY, 0.f));
    returnSpeed = Time::timeSinceLevelLoad() < 1.f ? 32.f : 4.f;
    if (ironsights_) strafeRollAmt = walker_->sprintActive ? ironsights_->sprintStrafeRoll : ironsights_->walkStrafeRoll;
    else strafeRollAmt = walker_->sprintActive ? 2.f : 1.f;
    Turn(dt);
    DipAfterLanding(dt);
}

// Right after the world shifted the camera snaps to the player; on a moving platform it follows tighter.
void CameraKick::Follow(float dt) {
    engine::Transform* player = playerObj->transform();
    const Vector3 at = player->position();
    // The window is measured in game time and grows as the game slows: 0.3 s at normal speed, 0.6
    // s at half speed.
    if (recenter_ && Time::time() < recenter_->worldRecenterTime + 0.3f / Time::timeScale()) {
        tempLerpPos = targetPos = at;
        return;
    }
    // This is the parent the player has while standing on nothing that moves: none once the root
    // was removed, otherwise the walker's main object. A different parent counts as a platform.
    engine::Transform* normalParent =
        (recenter_ && recenter_->removeRoot) || !walker_->mainObj ? nullptr : walker_->mainObj->transform();
    const float smoothing = player->parent() == normalParent ? camSmoothSpeed : kPlatformSmoothing;
    // The smoothing time itself changes by at most dt a frame, so going from 0.075 to 0.025 takes
    // 0.05 s and stepping onto a platform does not jerk the view.
    lerpSpeedAmt = Mathf::MoveTowards(lerpSpeedAmt, smoothing, dt);
    targetPos = at + player->right() * walker_->leanPos;
    tempLerpPos = engine::VectorMath::SmoothDamp(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, Mathf::Infinity, dt);
}

void CameraKick::Place(Vector3 point) {
    // The parent goes first, because moving it afterwards would carry the camera away from the
    // point.
    CameraParent()->SetPosition(point);
    transform()->SetPosition(point);
}

void CameraKick::Turn(float dt) {
    engine::Transform* t = transform();
    // This takes back a share of the turn built up so far: at returnSpeed 4 and a 0.02 s frame, 8%
    // of what is left.
    t->SetLocalRotation(engine::QuaternionMath::Slerp(t->localRotation(), engine::QuaternionMath::Identity(), dt * returnSpeed));
    const Vector3 e = t->localEulerAngles();
    const float kick = dt * kKickRate;
    // Lean and strafe are multiplied by returnSpeed to balance the pull toward zero above, so a
    // held lean settles near 3 times leanAmt degrees whatever the return speed is. The kick has no
    // such factor and fades out.
    const float roll = e.z - bobAngles.z + CameraRollAmt * kick - 3.f * walker_->leanAmt * dt * returnSpeed -
                       walker_->inputX * strafeRollAmt * dt * returnSpeed;
    t->SetLocalEulerAngles(Vector3(e.x - bobAngles.x + CameraPitchAmt * kick, e.y + bobAngles.y + CameraYawAmt * kick, roll));
}

// Down for the first half of landTime after touching ground, back up for the second; half as deep zoomed.
void CameraKick::DipAfterLanding(float dt) {
    const float now = Time::time();
    landElapsedTime = now - landStartTime;
    const bool onGround = walker_->fallingDistance < 1.25f && !walker_->jumping;
    // One touchdown starts one dip. landState is cleared only in the air and more than landTime
    // after the last landing, so a quick hop does not start the dip again.
    if (onGround && !landState) {
        landStartTime = now;
        landState = true;
    } else if (!onGround && now - landStartTime > landTime) {
        landState = false;
    }
    // With the defaults the value falls for 0.175 s at 20 a second, to about -3.5, which gives a
    // gunDown near -0.036, and then climbs back. Uneven frames do not sum to exactly 0, so it is
    // set to 0 afterwards.
    if (landElapsedTime < landTime) landValue += (landElapsedTime < landTime * 0.5f ? -landAmt : landAmt) * dt;
    else landValue = 0.f;
    const bool zoomed = player_ && player_->zoomed;
    gunDown = landValue / (zoomed ? 192.f : 96.f);
    if (ironsights_) ironsights_->jumpAmt = gunDown;
}

void CameraKick::Respawn() {
    const float height = walker_ ? walker_->standingCamHeight : 0.f;
    const Vector3 point = spawnPointParent + Vector3(0.f, height, 0.f);
    Place(point);
    transform()->SetRotation(spawnRotation);
    tempLerpPos = targetPos = point;
    // A speed left over from before would push the camera off the spawn point in the next
    // SmoothDamp.
    dampVel = Vector3(0.f);
}

ENGINE_REGISTER_COMPONENT(CameraKick);

}  // namespace game
