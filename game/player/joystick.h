#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// The on-screen movement stick: dragging its knob up to movementRange pixels from where it rests gives
// horizontal and vertical values in -1..1, fed to the virtual axes once CreateVirtualAxes has run.
// Letting go recentres it.
class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    float movementRange = 100.f;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    static void Reflect(engine::Reflection<Joystick>& r);

    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }

    // Registers the two axes, or takes the ones already registered under those names.
    void CreateVirtualAxes();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(engine::Vector2 value);

    engine::Vector3 rest_{0.f};
    engine::Vector2 value_{0.f};
    bool rested_ = false;
};

}  // namespace game
