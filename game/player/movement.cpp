/*
 * Pushes a rigid body along the combined stick and device axes, and mirrors the on-screen stick
 * into the UI input manager's direction flags. Update does the mirroring; FixedUpdate changes the
 * velocity and, while a bounce is running, reflects the push off the bounce normal. Jump is called
 * from neither, but is exposed by name through reflection.
 */
#include "game/player/movement.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/vector_math.h"
#include "engine/physics/rigidbody.h"
#include "game/core/locator.h"
#include "game/frontend/bounce_effect.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/joystick.h"
#include "game/player/ui_input_manager.h"

namespace game {

using engine::Vector3;

// These weights scale the device part of each axis only; the on-screen stick is added unscaled.
float Movement::Axis::horizontal = 1.f;
float Movement::Axis::vertical = 1.f;

namespace {
// Statics outlive the objects that use them, so a registered reset puts both weights back to 1.
const bool kReset = engine::Runtime::RegisterStaticReset([] { Movement::Axis::horizontal = Movement::Axis::vertical = 1.f; });

float StickAxis(const char* name) {
    engine::VirtualAxis* axis = engine::Input::virtualInput().FindAxis(name);
    return axis ? axis->value() : 0.f;
}

// Mirrors one stick axis into a pair of direction flags.
void Mirror(float value, bool& positive, bool& negative) {
    // Values from -0.05 to 0.05 clear both flags, so a nearly centred stick gives no direction.
    positive = value > 0.05f;
    negative = value < -0.05f;
}
}  // namespace

// The devices alone: the on-screen stick feeds the same name and is counted apart.
float Movement::Axis::Keyboard(const char* name) { return engine::Input::GetDeviceAxisRaw(name); }

float Movement::Axis::Horizontal() { return StickAxis("Horizontal") + Keyboard("Horizontal") * horizontal; }

float Movement::Axis::Vertical() { return StickAxis("Vertical") + Keyboard("Vertical") * vertical; }

void Movement::Reflect(engine::Reflection<Movement>& r) {
    r.Field("speed", &Movement::speed).Field("_rigidbody", &Movement::_rigidbody).Method("Jump", &Movement::Jump);
}

void Movement::Start() {
    physics = engine::Ref<FPSRigidBodyWalker>(Locator::Get<FPSRigidBodyWalker>());
    bounce = engine::Ref<BounceEffect>(Locator::Get<BounceEffect>());
    joystick = engine::Ref<Joystick>(engine::Object::FindObjectOfType<Joystick>());
    inputManager = engine::Ref<UIInputManager>(engine::Object::FindObjectOfType<UIInputManager>());
}

Vector3 Movement::velocity() const { return _rigidbody ? _rigidbody->velocity() : Vector3(0.f); }

void Movement::SetVelocity(Vector3 value) {
    if (_rigidbody) _rigidbody->SetVelocity(value);
}

engine::VirtualButton* Movement::JumpButton() const { return engine::Input::virtualInput().FindButton("Jump"); }

Vector3 Movement::TransformDirection(Vector3 v) const { return transform()->TransformDirection(v); }

Vector3 Movement::VectorClamp(Vector3 current, Vector3 target) {
    // A target no longer than the current velocity is ignored, so a zero target does not brake.
    // Otherwise it is added whole: 4 with a target of 5 in the same direction gives 9, which
    // further calls with that target leave alone.
    return engine::VectorMath::Magnitude(current) >= engine::VectorMath::Magnitude(target) ? current : current + target;
}

void Movement::Update() { InputControls(); }

void Movement::InputControls() {
    if (!joystick || !inputManager) return;
    Mirror(joystick->vertical(), inputManager->getForward, inputManager->getBack);
    Mirror(joystick->horizontal(), inputManager->getRight, inputManager->getLeft);
}

void Movement::Jump() {
    engine::VirtualButton* button = JumpButton();
    // The jump flag blocks a second boost while the button stays held; it clears once vertical
    // velocity is exactly 0.
    if (button && button->held() && !jump) {
        SetVelocity(velocity() + Vector3(0.f, 10.f, 0.f));
        jump = true;
    }
    if (velocity().y == 0.f) jump = false;
}

void Movement::FixedUpdate() {
    if (!_rigidbody) return;
    if (!bounce || !bounce->IsBouncing()) {
        SetVelocity(VectorClamp(velocity(), TransformDirection(Axis::Both(0.f) * speed)));
        return;
    }
    // During a bounce the body is pushed only on the ground; in the air its velocity is left as it
    // is.
    if (!physics || !physics->grounded) return;
    const Vector3 bounced = engine::VectorMath::Reflect(TransformDirection(Axis::Both(0.f)), bounce->Normal());
    SetVelocity(VectorClamp(velocity(), bounced * speed));
}

ENGINE_REGISTER_COMPONENT(Movement);

}  // namespace game
