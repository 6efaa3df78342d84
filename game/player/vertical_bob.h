#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"

namespace game {

class CameraKick;
class Footsteps;
class FPSRigidBodyWalker;
class Ironsights;

// The camera's stance height and its up-and-down, pitch, roll and yaw bob while walking, with a footstep
// each time the bob wave comes round; written into the camera kick.
class VerticalBob : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> playerObj;
    float bobbingSpeed = 10.f;
    float bobbingAmount = 0.075f;
    float rollingAmount = 0.125f;
    float pitchingAmount = 0.1f;
    float yawingAmount = 0.125f;

    float timer = 0.f, timerRoll = 0.f;
    float dampOrg = 0.f;
    float translateChange = 0.f;  // this frame's height change, which the aim follows

    static void Reflect(engine::Reflection<VerticalBob>& r);

    void Start() override;
    void Update() override;

private:
    float IdleBob() const;

    engine::Ref<FPSRigidBodyWalker> walker_;
    engine::Ref<Footsteps> footsteps_;
    engine::Ref<Ironsights> ironsights_;
    engine::Ref<CameraKick> kick_;
    float dampVel_ = 0.f;
    engine::Vector3 angleVel_{0.f};
};

}  // namespace game
