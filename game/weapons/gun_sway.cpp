/*
 * Turns look input into a sideways and vertical swing and writes it to the side and raise fields
 * of the Ironsights on the same object, which adds them to the weapon's position. The input is
 * smoothed twice, first into localSide and localRaise, then by SmoothDamp.
 */
#include "game/weapons/gun_sway.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/player/input_control.h"
#include "game/weapons/ironsights.h"

namespace game {

using engine::Mathf;
using engine::Time;

void GunSway::Reflect(engine::Reflection<GunSway>& r) {
    r.Field("dampSpeed", &GunSway::dampSpeed)
        .Field("swingAmt", &GunSway::swingAmt)
        .Field("swingSpeed", &GunSway::swingSpeed)
        .Field("localSide", &GunSway::localSide)
        .Field("localRaise", &GunSway::localRaise);
}

void GunSway::Start() {
    input_ = GetComponent<InputControl>();
    sights_ = GetComponent<Ironsights>();
}

void GunSway::Update() {
    const float dt = Time::deltaTime();
    if (!input_ || !sights_ || Time::timeScale() <= 0.f || dt <= 0.f) return;
    // Capped at 1 so a long frame lands on the target instead of overshooting it: at speed 9, a
    // 0.02 s frame covers 0.18 of the gap, and a 0.2 s frame all of it.
    const float follow = std::min(1.f, swingSpeed * dt);
    localSide += (std::clamp(-input_->lookX, -1.f, 1.f) * swingAmt - localSide) * follow;
    localRaise += (std::clamp(-input_->lookY, -1.f, 1.f) * swingAmt - localRaise) * follow;
    sights_->side = Mathf::SmoothDamp(sights_->side, localSide, sideVelocity, dampSpeed, Mathf::Infinity, dt);
    sights_->raise = Mathf::SmoothDamp(sights_->raise, localRaise, raiseVelocity, dampSpeed, Mathf::Infinity, dt);
}

ENGINE_REGISTER_COMPONENT(GunSway);

}  // namespace game
