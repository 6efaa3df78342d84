#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"

namespace game {

class CameraKick;
class FPSRigidBodyWalker;

// The camera's side-to-side sway while walking, written into the camera kick.
class HorizontalBob : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> playerObj;
    float bobbingSpeed = 5.f;
    float bobbingAmount = 0.075f;

    float timer = 0.f;
    float dampOrg = 0.f;
    float waveslice = 0.f, translateChange = 0.f;  // this frame's wave and offset, which the aim follows

    static void Reflect(engine::Reflection<HorizontalBob>& r);

    void Start() override;
    void Update() override;

private:
    engine::Ref<FPSRigidBodyWalker> walker_;
    engine::Ref<CameraKick> kick_;
    float dampVel_ = 0.f;
};

}  // namespace game
