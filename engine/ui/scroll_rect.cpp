/*
 * Scrolls a content rectangle behind a view rectangle and keeps up to two scroll bars in step with
 * it. Drags and wheel turns go through MoveContent, ClampContent and then Changed, which refreshes
 * the bars and tells the listeners. A bar moved by the user arrives through its listener at
 * SetAxis and SetNormalizedPosition, which ends in Changed as well. Positions are compared as
 * world rectangles, and MoveContent alone turns a world distance into an anchored position.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

void ScrollRect::Reflect(Reflection<ScrollRect>& r) {
    r.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}
ENGINE_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::OnComponentEnable() {
    Link(0, true);
    Link(1, true);
}

void ScrollRect::OnComponentDisable() {
    Link(0, false);
    Link(1, false);
}

void ScrollRect::Link(int axis, bool on) {
    Scrollbar* bar = (axis == 0 ? horizontalScrollbar_ : verticalScrollbar_).get();
    if (!bar) return;
    // The listener captures this, so it is attached only while the component is enabled. The token
    // is kept per axis because RemoveListener needs it to find the listener again.
    if (on) tokens_[axis] = bar->onValueChanged.AddListener([this, axis](float v) { SetAxis(axis, v); });
    else bar->onValueChanged.RemoveListener(tokens_[axis]);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // Link reads the bar from the field, so the old bar must be unlinked before the field is
    // overwritten.
    if (isActiveAndEnabled()) Link(0, false);
    horizontalScrollbar_ = bar;
    if (isActiveAndEnabled()) Link(0, true);
    UpdateBars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (isActiveAndEnabled()) Link(1, false);
    verticalScrollbar_ = bar;
    if (isActiveAndEnabled()) Link(1, true);
    UpdateBars();
}

Rect ScrollRect::ViewRect() const {
    // An assigned viewport wins over this object's own rectangle; with neither, the view is a
    // default Rect.
    if (RectTransform* v = viewport.get()) return v->worldRect();
    auto* own = dynamic_cast<RectTransform*>(transform());
    return own ? own->worldRect() : Rect();
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return Vector2(0.f);
    Rect cr = c->worldRect(), vr = ViewRect();
    Vector2 range(cr.width - vr.width, cr.height - vr.height);
    Vector2 out(0.f);
    for (int i = 0; i < 2; ++i) {
        float viewMin = i == 0 ? vr.x : vr.y, contentMin = i == 0 ? cr.x : cr.y;
        // A view starting at 0 and 100 wide, over content 300 wide starting at -50, gives 50 / 200
        // = 0.25. Content no larger than the view reads 0, which also avoids a division by zero.
        out[i] = range[i] > 0.f ? Mathf::Clamp01((viewMin - contentMin) / range[i]) : 0.f;
    }
    return out;
}

void ScrollRect::SetAxis(int axis, float value) {
    if (syncing_) return;
    Vector2 n = normalizedPosition();
    n[axis] = value;
    SetNormalizedPosition(n);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect cr = c->worldRect(), vr = ViewRect();
    Vector2 range(cr.width - vr.width, cr.height - vr.height);
    Vector2 delta(0.f);
    for (int i = 0; i < 2; ++i) {
        if (range[i] <= 0.f) continue;
        float viewMin = i == 0 ? vr.x : vr.y, contentMin = i == 0 ? cr.x : cr.y;
        // Inverse of normalizedPosition: with the view at 0, a range of 200 and a value of 0.25,
        // the content should start at -50, so content now at -20 gets a delta of -30.
        delta[i] = (viewMin - Mathf::Clamp01(value[i]) * range[i]) - contentMin;
    }
    MoveContent(delta);
    Changed();
}

void ScrollRect::MoveContent(Vector2 worldDelta) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector3 scale = c->parent() ? c->parent()->lossyScale() : Vector3(1.f);
    // The delta is divided by the parent's scale, so a world distance of 10 under a scale of 2
    // becomes 5 anchored units. A zero scale has no such conversion and leaves the content where
    // it is.
    if (scale.x == 0.f || scale.y == 0.f) return;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(worldDelta.x / scale.x, worldDelta.y / scale.y));
}

// Clamped content never leaves a gap at an end while it is larger than the view, and stays inside it while smaller.
void ScrollRect::ClampContent() {
    RectTransform* c = content.get();
    if (!c || movementType != MovementType::Clamped) return;
    Rect cr = c->worldRect(), vr = ViewRect();
    Vector2 fix(0.f);
    for (int i = 0; i < 2; ++i) {
        float cMin = i == 0 ? cr.x : cr.y, cSize = i == 0 ? cr.width : cr.height;
        float vMin = i == 0 ? vr.x : vr.y, vSize = i == 0 ? vr.width : vr.height;
        // With a view from 0 to 100, content of size 300 may start between -200 and 0, and content
        // of size 40 between 0 and 60. Taking min and max keeps lo <= hi in both cases, as
        // std::clamp requires.
        float lo = std::min(vMin, vMin + vSize - cSize), hi = std::max(vMin, vMin + vSize - cSize);
        fix[i] = std::clamp(cMin, lo, hi) - cMin;
    }
    MoveContent(fix);
}

void ScrollRect::UpdateBars() {
    RectTransform* c = content.get();
    Vector2 n = normalizedPosition();
    Rect cr = c ? c->worldRect() : Rect(), vr = ViewRect();
    // SetAxis returns early while this is set, so refreshing a bar can't move the content back.
    syncing_ = true;
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        h->SetSize(cr.width > 0.f ? Mathf::Clamp01(vr.width / cr.width) : 1.f);
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        v->SetSize(cr.height > 0.f ? Mathf::Clamp01(vr.height / cr.height) : 1.f);
        v->SetValueWithoutNotify(n.y);
    }
    syncing_ = false;
}

void ScrollRect::Changed() {
    // The bars are refreshed first, so listeners already find them matching the content.
    UpdateBars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    MoveContent({horizontal ? e.delta.x : 0.f, vertical ? e.delta.y : 0.f});
    ClampContent();
    Changed();
}

// The wheel moves the content down to show what is above; a vertical-only list takes a sideways wheel too.
void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    Vector2 d(e.scrollDelta.x, -e.scrollDelta.y);
    if (vertical && !horizontal) {
        // The larger movement wins: a wheel delta of (3, -1) becomes d = (3, 1) and then (0, 3).
        // On a tie the list's own axis is kept.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0.f;
    }
    MoveContent(d * scrollSensitivity);
    ClampContent();
    Changed();
}

}  // namespace engine
