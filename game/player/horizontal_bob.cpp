/*
 * Drives a sine wave from the walker's movement, scales it by input and hands the smoothed result
 * to CameraKick as dampOriginX. Without both components Update leaves everything as it was.
 */
#include "game/player/horizontal_bob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/player/bob_wave.h"
#include "game/player/camera_kick.h"
#include "game/player/fps_rigid_body_walker.h"

namespace game {

using engine::Mathf;
using engine::Time;

void HorizontalBob::Reflect(engine::Reflection<HorizontalBob>& r) {
    r.Field("playerObj", &HorizontalBob::playerObj)
        .Field("bobbingSpeed", &HorizontalBob::bobbingSpeed)
        .Field("bobbingAmount", &HorizontalBob::bobbingAmount);
}

void HorizontalBob::Start() {
    if (playerObj) walker_ = engine::Ref<FPSRigidBodyWalker>(playerObj->GetComponent<FPSRigidBodyWalker>());
    kick_ = engine::Ref<CameraKick>(GetComponent<CameraKick>());
}

void HorizontalBob::Update() {
    const float dt = Time::deltaTime();
    // dt is a divisor below, so a paused or zero-length frame has to stop here.
    if (Time::timeScale() <= 0.f || dt <= 0.f || !walker_ || !kick_) return;
    const float ix = std::fabs(walker_->inputX), iy = std::fabs(walker_->inputY);
    float wave = 0.f;
    if (walker_->moving && walker_->grounded) {
        // Sampled before the timer advances, so the sway starts from 0.
        wave = std::sin(timer);
        AdvanceBob(timer, bobbingSpeed * std::max(ix, iy) * dt);
    } else {
        timer = 0.f;
    }
    waveslice = wave;
    translateChange = wave * bobbingAmount * Mathf::Clamp(ix + iy, 0.f, 1.f);
    // At 60 frames per second a translateChange of 0.075 gives 0.075 * 60 * 0.01 = 0.045.
    const float target = translateChange / dt * 0.01f;
    dampOrg = Mathf::SmoothDamp(dampOrg, target, dampVel_, 0.1f, Mathf::Infinity, dt);
    kick_->dampOriginX = dampOrg;
}

ENGINE_REGISTER_COMPONENT(HorizontalBob);

}  // namespace game
