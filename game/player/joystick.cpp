/*
 * Moves the knob with the pointer and publishes its offset as two virtual axes. Pressing,
 * dragging, releasing and disabling all end in Set, the single place where the value changes.
 * OnEnable must have recorded the rest position before a drag, because offsets are measured from
 * it.
 */
#include "game/player/joystick.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace game {

void Joystick::Reflect(engine::Reflection<Joystick>& r) {
    r.Field("movementRange", &Joystick::movementRange)
        .Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName)
        .Method("CreateVirtualAxes", &Joystick::CreateVirtualAxes);
}

void Joystick::CreateVirtualAxes() {
    auto& virtualInput = engine::Input::virtualInput();
    for (const std::string* name : {&horizontalAxisName, &verticalAxisName})
        if (!virtualInput.FindAxis(*name)) virtualInput.RegisterAxis(*name);
}

void Joystick::OnEnable() {
    // Taken once only, so enabling the stick again cannot mistake a displaced knob for its rest
    // position.
    if (!rested_) rest_ = transform()->position();
    rested_ = true;
}

void Joystick::OnDisable() {
    if (rested_) transform()->SetPosition(rest_);
    Set(engine::Vector2(0.f));
}

void Joystick::OnPointerDown(engine::PointerEventData& e) { OnDrag(e); }

void Joystick::OnDrag(engine::PointerEventData& e) {
    engine::Vector2 offset = e.position - engine::Vector2(rest_);
    float length = glm::length(offset);
    // With a range of 100, an offset of (300, 0) shrinks to (100, 0) and yields 1; the direction
    // is kept.
    if (length > movementRange) offset *= movementRange / length;
    transform()->SetPosition(rest_ + engine::Vector3(offset, 0.f));
    Set(movementRange > 0.f ? offset / movementRange : engine::Vector2(0.f));
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    transform()->SetPosition(rest_);
    Set(engine::Vector2(0.f));
}

void Joystick::Set(engine::Vector2 value) {
    value_ = glm::clamp(value, engine::Vector2(-1.f), engine::Vector2(1.f));
    auto& virtualInput = engine::Input::virtualInput();
    // value_ is updated even if the axis is not registered.
    if (auto* axis = virtualInput.FindAxis(horizontalAxisName)) axis->Update(value_.x);
    if (auto* axis = virtualInput.FindAxis(verticalAxisName)) axis->Update(value_.y);
}

ENGINE_REGISTER_COMPONENT(Joystick);

}  // namespace game
