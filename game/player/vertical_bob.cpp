/*
 * Turns walking input into camera height and tilt through two sine phases, timer and timerRoll.
 * Start looks up the components; Update then picks the walking wave or the idle one and eases the
 * result into the camera kick. The phases and damping velocities persist between frames, so the
 * motion stays continuous.
 */
#include "game/player/vertical_bob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "game/player/bob_wave.h"
#include "game/player/camera_kick.h"
#include "game/player/footsteps.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/weapons/ironsights.h"

namespace game {

using engine::Mathf;
using engine::Time;
using engine::Vector3;

void VerticalBob::Reflect(engine::Reflection<VerticalBob>& r) {
    r.Field("playerObj", &VerticalBob::playerObj)
        .Field("bobbingSpeed", &VerticalBob::bobbingSpeed)
        .Field("bobbingAmount", &VerticalBob::bobbingAmount)
        .Field("rollingAmount", &VerticalBob::rollingAmount)
        .Field("pitchingAmount", &VerticalBob::pitchingAmount)
        .Field("yawingAmount", &VerticalBob::yawingAmount);
}

void VerticalBob::Start() {
    if (playerObj) {
        walker_ = engine::Ref<FPSRigidBodyWalker>(playerObj->GetComponent<FPSRigidBodyWalker>());
        footsteps_ = engine::Ref<Footsteps>(playerObj->GetComponent<Footsteps>());
        ironsights_ = playerObj->GetComponent<Ironsights>();
    }
    // The kick is on this object, the others on playerObj; without playerObj walker_ stays empty
    // and Update returns early.
    kick_ = engine::Ref<CameraKick>(GetComponent<CameraKick>());
}

// A slow breath standing still, a larger sway while swimming.
float VerticalBob::IdleBob() const {
    const float t = Time::time();
    // Swimming with cameraSwimBob off falls through to the idle test; without ironsights both bobs
    // are on.
    if (walker_->swimming && (!ironsights_ || ironsights_->cameraSwimBob)) return std::sin(t * 1.65f) * 0.08f;
    if (!ironsights_ || ironsights_->cameraIdleBob) return std::sin(t * 1.25f) * 0.015f;
    return 0.f;
}

void VerticalBob::Update() {
    const float dt = Time::deltaTime();
    // dt must be above zero because the height below is divided by it.
    if (Time::timeScale() <= 0.f || dt <= 0.f || !walker_ || !kick_) return;
    const float ix = std::fabs(walker_->inputX), iy = std::fabs(walker_->inputY);
    float wave = 0.f, rollWave = 0.f;
    if (walker_->moving && walker_->grounded) {
        // Sampled before the phase advances, so the first walking frame reads sin(0) = 0 and still
        // takes the idle branch.
        wave = std::sin(timer);
        rollWave = std::sin(timerRoll);
        if (AdvanceBob(timer, bobbingSpeed * std::max(ix, iy) * dt) && !walker_->noClimbingSfx && footsteps_)
            footsteps_->FootstepSfx();
        // Roll and yaw run at half bobbingSpeed whatever the input: 5 per second against 10 for
        // the height at full input with the defaults.
        AdvanceBob(timerRoll, bobbingSpeed * 0.5f * dt);
    } else {
        timer = timerRoll = 0.f;
    }
    float height = walker_->midPos;
    Vector3 angles(0.f);
    // Input of 0.7 on both axes adds up to 1.4 and is capped at 1, so diagonals do not bob harder.
    const float scale = Mathf::Clamp(ix + iy, 0.f, 1.f);
    translateChange = wave * bobbingAmount * scale;
    if (wave != 0.f) {
        height += translateChange / dt * 0.01f;
        angles = Vector3(wave * pitchingAmount, rollWave * yawingAmount, rollWave * rollingAmount) * scale;
    } else {
        height += IdleBob();
    }
    dampOrg = Mathf::SmoothDamp(dampOrg, height, dampVel_, walker_->camDampSpeed, Mathf::Infinity, dt);
    kick_->dampOriginY = dampOrg;
    // The target angles are zero outside the walking branch, so the camera eases back to level
    // instead of snapping.
    kick_->bobAngles = engine::VectorMath::SmoothDamp(kick_->bobAngles, angles, angleVel_, 0.1f, Mathf::Infinity, dt);
}

ENGINE_REGISTER_COMPONENT(VerticalBob);

}  // namespace game
