#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class InputControl;
class Ironsights;

// The held weapon lags behind the look: turning swings it the other way and it settles back when the view
// stops. The swing is the aim's side and raise offsets, which the zoomed pose keeps smaller.
class GunSway : public engine::Behaviour {
public:
    float dampSpeed = 0.001f;  // smoothing time of the offsets following the swing
    float swingAmt = 0.035f;   // largest swing, in each direction
    float swingSpeed = 9.f;    // how fast the swing follows the look, per second
    float localSide = 0.f, localRaise = 0.f;
    float sideVelocity = 0.f, raiseVelocity = 0.f;

    static void Reflect(engine::Reflection<GunSway>& r);

    void Start() override;
    void Update() override;

private:
    engine::Ref<InputControl> input_;
    engine::Ref<Ironsights> sights_;
};

}  // namespace game
