/*
 * Turns look input into a smoothed rotation in two steps per frame: Turn adds the input to the yaw
 * and pitch and limits them, then Blend moves the transform part of the way there. Recoil is kept
 * in its own fields and added only when the rotation is built, so it can change without touching
 * the look angles. Start has to run first, since it finds the input and records the rotation the
 * angles are measured from.
 */
#include "game/player/smooth_mouse_look.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/rigidbody.h"
#include "game/core/locator.h"
#include "game/player/input_control.h"

namespace game {

using engine::QuaternionMath;

void SmoothMouseLook::Reflect(engine::Reflection<SmoothMouseLook>& r) {
    r.Field("sensitivity", &SmoothMouseLook::sensitivity)
        .Field("sensitivityAmt", &SmoothMouseLook::sensitivityAmt)
        .Field("minimumX", &SmoothMouseLook::minimumX)
        .Field("maximumX", &SmoothMouseLook::maximumX)
        .Field("minimumY", &SmoothMouseLook::minimumY)
        .Field("maximumY", &SmoothMouseLook::maximumY)
        .Field("smoothSpeed", &SmoothMouseLook::smoothSpeed);
}

// Wraps by one turn at most, then clamps: 370 becomes 10, which is the same direction, while 800
// becomes 440 and is cut to max. With the default yaw limits of -360 and 360 the wrap lets the
// player keep turning past a full circle.
float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return engine::Mathf::Clamp(angle, min, max);
}

void SmoothMouseLook::Start() {
    engine::Behaviour* player = Locator::GetByTypeName("FPSPlayer");
    InputControl* found = player ? player->gameObject()->GetComponent<InputControl>() : nullptr;
    if (!found) found = engine::Object::FindObjectOfType<InputControl>();
    input = engine::Ref<InputControl>(found);
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
    originalRotation_ = transform()->localRotation();
    // Replaces whatever was loaded into sensitivityAmt, so sensitivity alone decides the starting
    // value.
    sensitivityAmt = sensitivity;
}

void SmoothMouseLook::Update() {
    const float ts = engine::Time::timeScale();
    // Blend divides by the time scale, so a frozen game has to stop here.
    if (ts <= 0.f || engine::Time::smoothDeltaTime() <= 0.f) return;
    Turn(ts);
    Blend(ts);
}

void SmoothMouseLook::Turn(float ts) {
    const float lookX = input ? input->lookX : 0.f;
    const float lookY = input ? input->lookY : 0.f;
    rotationX += lookX * sensitivityAmt * ts;
    rotationY += lookY * sensitivityAmt * ts;
    // Recoil that would push past the limit is folded into the look itself.
    if (maximumY - lookY * sensitivityAmt * ts < recoilY) {
        rotationY += recoilY;
        recoilY = 0.f;
    }
    if (maximumX - lookX * sensitivityAmt * ts < recoilX) {
        rotationX += recoilX;
        recoilX = 0.f;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits move down by the recoil so that the sum stays in range: with maximumY 85 and a
    // recoil of 5, rotationY stops at 80.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
}

// The share is divided by the time scale, so bullet time does not slow the smoothing.
void SmoothMouseLook::Blend(float ts) {
    engine::Transform* t = transform();
    const engine::Quaternion yaw = QuaternionMath::AngleAxis(rotationX + recoilX, engine::Vector3(0.f, 1.f, 0.f));
    const engine::Quaternion pitch =
        QuaternionMath::AngleAxis(rotationY + recoilY, engine::Vector3(-1.f, 0.f, 0.f));
    // At 60 frames a second and time scale 1 this is 0.35 * 1/60 * 60 = 0.35 of the way per frame;
    // at 30 frames a second it is 0.7.
    const float share = smoothSpeed * engine::Time::smoothDeltaTime() * 60.f / ts;
    if (isSnapping && currentEnemy && currentEnemy->activeInHierarchy()) {
        engine::Vector3 toEnemy = currentEnemy->transform()->position() - t->position();
        // Without the height difference the enemy sets only the yaw, and the pitch still comes
        // from the player's look.
        toEnemy.y = 0.f;
        t->SetRotation(QuaternionMath::Slerp(t->rotation(), QuaternionMath::LookRotation(toEnemy) * pitch, share));
        return;
    }
    t->SetLocalRotation(QuaternionMath::Slerp(t->localRotation(), originalRotation_ * yaw * pitch, share));
    engine::Vector3 e = t->localEulerAngles();
    // Blending between two rotations can bring in some roll, which is removed here to keep the
    // view level.
    t->SetLocalEulerAngles(engine::Vector3(e.x, e.y, 0.f));
}

ENGINE_REGISTER_COMPONENT(SmoothMouseLook);

}  // namespace game
