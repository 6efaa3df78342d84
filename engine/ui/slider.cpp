/*
 * Turns a pointer position into a value between two ends and shows that value through the anchors
 * of a fill and a handle. A press or drag goes through FollowPointer to a fraction of the track,
 * then through SetNormalizedValue to Set. Set constrains the value, stops if nothing changed, and
 * updates the visuals before notifying listeners.
 */
#include "engine/ui/slider.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

void Slider::Reflect(Reflection<Slider>& r) {
    r.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}
ENGINE_REGISTER_COMPONENT(Slider);

void Slider::OnComponentAwake() {
    Selectable::OnComponentAwake();
    value_ = Constrained(value_);
    UpdateVisuals();
}

float Slider::Constrained(float v) const {
    // The two ends may be given in either order; Clamp gets them sorted.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool sendCallback) {
    v = Constrained(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal ends leave no range to divide by, so the fraction is 0.
    return Mathf::Approximately(minValue, maxValue) ? 0.f : Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo(0.f), hi(1.f);
        // The fill grows from the starting end: at t = 0.25 it spans 0 to 0.25, or 0.75 to 1 when
        // reversed.
        if (reversed) lo[axis] = 1.f - t;
        else hi[axis] = t;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo(0.f), hi(1.f);
        // Both anchors meet at one point on the sliding axis, so the handle's length there comes
        // from its size delta and not from the track.
        lo[axis] = hi[axis] = reversed ? 1.f - t : t;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// The track is the handle's (or fill's) parent rect, else the slider's own.
void Slider::FollowPointer(Vector2 point) {
    RectTransform* track = dynamic_cast<RectTransform*>(transform());
    // The handle is tried before the fill. Their anchors are fractions of the parent's rectangle,
    // so measuring the pointer in that same rectangle puts the handle where the pointer is.
    for (RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part && part->parent())
            if (auto* p = dynamic_cast<RectTransform*>(part->parent())) {
                track = p;
                break;
            }
    if (!track) return;
    Rect r = track->worldRect();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0.f) return;
    // On a track starting at 100 and 200 long, a point at 150 gives 0.25, or 0.75 when reversed;
    // points beyond the ends clamp to them.
    float t = Mathf::Clamp01((point[axis] - (axis == 0 ? r.x : r.y)) / size);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call records the press and tints; the value then jumps to the pressed point without
    // waiting for a drag.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace engine
