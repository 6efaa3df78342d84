/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rect, both
 * relative to the parent's rect. Setters end in ApplyLayout, which writes the local position and
 * repeats this for the rect children. applied_ keeps the position last written, which lets Adopt
 * notice a move made through the plain transform.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

namespace engine {

void RectTransform::Reflect(Reflection<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}
ENGINE_REGISTER_COMPONENT(RectTransform);

void RectTransform::SetAnchorMin(Vector2 value) {
    // Has to run before the anchor changes: a move is converted with AnchorReference, which must
    // still use the old anchors. The same holds for anchorMax and the pivot.
    Adopt();
    anchorMin_ = value;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Adopt();
    anchorMax_ = value;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 value) {
    Adopt();
    pivot_ = value;
    ApplyLayout();
}

Vector2 RectTransform::anchoredPosition() const {
    Adopt();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Adopt();
    sizeDelta_ = value;
    ApplyLayout();
}

Vector2 RectTransform::ParentSize() const {
    auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    // Without a rect parent the anchors add nothing, and the size is sizeDelta_ alone.
    if (!parentRect) return Vector2(0.f);
    Rect r = parentRect->rect();
    return {r.width, r.height};
}

Vector2 RectTransform::AnchorReference() const {
    auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    if (!parentRect) return Vector2(0.f);
    Rect r = parentRect->rect();
    // Stretched anchors are reduced to one point by the pivot: anchors 0 and 1 with pivot 0.5 give
    // 0.5, the middle of the parent.
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Vector2(r.x, r.y) + Vector2(r.width, r.height) * anchor;
}

// Game code may move a UI element through the plain transform; the layout then keeps that spot.
void RectTransform::Adopt() const {
    Vector2 local(localPosition());
    // Before the first layout there is no written position to compare with, so nothing is adopted.
    if (!applied_ || local == *applied_) return;
    // With the reference at 50 and an anchored 10, layout wrote 60; a move to 75 makes the
    // anchored position 25.
    anchoredPosition_ = local - AnchorReference();
    applied_ = local;
}

Rect RectTransform::rect() const {
    // Nothing is cached, so each call walks up the rect parents. A parent 400 wide, anchors 0 to 1
    // and a delta of -20 give 380, and a centred pivot puts x at -190.
    Vector2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = TransformPoint({r.xMin(), r.yMin(), 0.f});
    corners[1] = TransformPoint({r.xMin(), r.yMax(), 0.f});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0.f});
    corners[3] = TransformPoint({r.xMax(), r.yMin(), 0.f});
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Rotation or negative scale can put any corner at an extreme, so all four are compared. For a
    // rotated element the result is the enclosing box, larger than the element.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void RectTransform::ApplyLayout() {
    Adopt();
    Vector2 target = AnchorReference() + anchoredPosition_;
    Vector3 local = localPosition();
    // Only x and y belong to the layout; z keeps the value it had.
    if (Vector2(local) != target) SetLocalPosition({target.x, target.y, local.z});
    // Without this record the next Adopt would take the layout's own move for one made by game
    // code.
    applied_ = target;
    // The children's sizes and anchor points derive from this rect, so they follow at once. A
    // plain transform in between ends the chain.
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ApplyLayout();
}

}  // namespace engine
