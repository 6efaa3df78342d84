/*
 * Places a handle along its track from a value and a size, both kept within 0 to 1. Values from
 * code, from a linked owner or from dragging meet in Set, which snaps them, ignores repeats, moves
 * the handle and then notifies if asked. The handle is positioned through its anchors alone, so it
 * follows when the track is resized.
 */
#include "engine/ui/scrollbar.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

void Scrollbar::Reflect(Reflection<Scrollbar>& r) {
    r.Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}
ENGINE_REGISTER_COMPONENT(Scrollbar);

int Scrollbar::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
bool Scrollbar::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Scrollbar::OnComponentAwake() {
    Selectable::OnComponentAwake();
    value_ = Stepped(value_);
    size_ = Mathf::Clamp01(size_);
    UpdateVisuals();
}

float Scrollbar::Stepped(float v) const {
    v = Mathf::Clamp01(v);
    // With 5 steps the allowed values are 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4
    // = 0.5. A count of 1 is treated as continuous, since it would divide by zero.
    if (numberOfSteps > 1) v = Mathf::Round(v * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool sendCallback) {
    v = Stepped(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float value) {
    size_ = Mathf::Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    float start = value_ * (1.f - size_);
    // A size of 0.2 at value 0.5 spans 0.4 to 0.6; reversed at value 0 it spans 0.8 to 1.
    if (reversed()) start = 1.f - start - size_;
    Vector2 lo(0.f), hi(1.f);
    lo[axis()] = start;
    hi[axis()] = start + size_;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::OnBeginDrag(PointerEventData&) { dragStartValue_ = value_; }

// The handle follows the pointer: the free length of the track spans the whole value range.
void Scrollbar::OnDrag(PointerEventData& e) {
    auto* track = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent()) : nullptr;
    if (!track || !IsInteractable()) return;
    Rect r = track->worldRect();
    float free = (axis() == 0 ? r.width : r.height) * (1.f - size_);
    if (free <= 0.f) return;
    // Measured from the press rather than added up per event, so snapping loses no movement. On a
    // track 200 long with size 0.2, 160 is free and moving 80 adds 0.5.
    float moved = (e.position - e.pressPosition)[axis()] / free;
    SetValue(dragStartValue_ + (reversed() ? -moved : moved));
}

}  // namespace engine
