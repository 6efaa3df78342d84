#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"

namespace engine {
class Rigidbody;
class VirtualButton;
}  // namespace engine

namespace game {

class BounceEffect;
class FPSRigidBodyWalker;
class Joystick;
class UIInputManager;

// Holds the player's current movement speed (the walker moves it toward walk or sprint speed) and writes the
// stick-driven velocity into the body each physics step; mirrors the on-screen stick into the direction flags.
class Movement : public engine::Behaviour {
public:
    // The weight of the keyboard axes in the move axes.
    struct Axis {
        static float horizontal;
        static float vertical;

        // The on-screen stick's axis plus the keyboard's of the same name, weighted.
        static float Horizontal();
        static float Vertical();
        static engine::Vector3 Both(float y) { return {Horizontal(), y, Vertical()}; }
        // The keyboard's own reading of an input-map axis.
        static float Keyboard(const char* name);
    };

    float speed = 4.f;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<FPSRigidBodyWalker> physics;
    engine::Ref<BounceEffect> bounce;
    engine::Ref<Joystick> joystick;
    engine::Ref<UIInputManager> inputManager;
    bool jump = false;

    static void Reflect(engine::Reflection<Movement>& r);

    engine::Vector3 velocity() const;
    void SetVelocity(engine::Vector3 value);
    // The on-screen "Jump" button, when the HUD has one.
    engine::VirtualButton* JumpButton() const;
    engine::Vector3 TransformDirection(engine::Vector3 v) const;
    static engine::Vector3 VectorClamp(engine::Vector3 current, engine::Vector3 target);

    void InputControls();
    void Jump();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
