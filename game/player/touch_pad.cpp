/*
 * Adds up a frame's drag movement and hands the sum to the virtual axes in LateUpdate. A null axis
 * pointer means another control had already registered that name, and such an axis is neither
 * updated nor unregistered here.
 */
#include "game/player/touch_pad.h"

#include "engine/input/input.h"

namespace game {

namespace {
std::shared_ptr<engine::VirtualAxis> Axis(const std::string& name) {
    auto& virtualInput = engine::Input::virtualInput();
    if (virtualInput.FindAxis(name)) return nullptr;  // another control feeds it
    return virtualInput.RegisterAxis(name);
}
}  // namespace

void TouchPad::Reflect(engine::Reflection<TouchPad>& r) {
    r.Field("horizontalAxisName", &TouchPad::horizontalAxisName)
        .Field("verticalAxisName", &TouchPad::verticalAxisName)
        .Field("sensitivity", &TouchPad::sensitivity);
}

void TouchPad::OnEnable() {
    horizontal_ = Axis(horizontalAxisName);
    vertical_ = Axis(verticalAxisName);
}

void TouchPad::OnDisable() {
    auto& virtualInput = engine::Input::virtualInput();
    if (horizontal_) virtualInput.UnregisterAxis(horizontalAxisName);
    if (vertical_) virtualInput.UnregisterAxis(verticalAxisName);
    horizontal_.reset();
    vertical_.reset();
    moved_ = engine::Vector2(0.f);
}

// Several drags in one frame add up: deltas of 3 and 5 at sensitivity 0.1 feed 0.8.
void TouchPad::OnDrag(engine::PointerEventData& e) { moved_ += e.delta; }

void TouchPad::OnPointerUp(engine::PointerEventData&) { moved_ = engine::Vector2(0.f); }

void TouchPad::LateUpdate() {
    if (horizontal_) horizontal_->Update(moved_.x * sensitivity);
    if (vertical_) vertical_->Update(moved_.y * sensitivity);
    // Without this the last drag would be fed in again every frame and the view would keep
    // turning.
    moved_ = engine::Vector2(0.f);
}

ENGINE_REGISTER_COMPONENT(TouchPad);

}  // namespace game
