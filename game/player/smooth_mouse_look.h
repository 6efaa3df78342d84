#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game {

class InputControl;

// The camera look: the input hub's look axes turn into yaw and pitch, with the weapons' recoil on top,
// blended in smoothly. Aim assist may pull it toward an enemy.
class SmoothMouseLook : public engine::Behaviour {
public:
    float sensitivity = 4.f;
    float sensitivityAmt = 4.f;  // the sensitivity in use
    float minimumX = -360.f;
    float maximumX = 360.f;
    float minimumY = -85.f;
    float maximumY = 85.f;
    float smoothSpeed = 0.35f;

    float rotationX = 0.f;  // yaw
    float rotationY = 0.f;  // pitch
    float inputY = 0.f;     // pitch with recoil, positive upward
    float recoilX = 0.f;
    float recoilY = 0.f;
    bool isSnapping = false;
    engine::Ref<engine::GameObject> currentEnemy;
    engine::Ref<InputControl> input;

    static void Reflect(engine::Reflection<SmoothMouseLook>& r);

    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;

private:
    void Turn(float ts);
    void Blend(float ts);

    engine::Quaternion originalRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace game
