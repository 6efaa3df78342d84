/*
 * Holds the placing shared by the layout groups. LayoutAlong first measures the children, then
 * walks along the axis and gives each a top-left corner and a size, which Place turns into
 * anchors, size delta and anchored position.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

namespace engine {

void RectOffset::Reflect(Reflection<RectOffset>& r) {
    r.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top).Field(
        "bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(Reflection<LayoutGroup>& r) {
    r.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    // Inactive children and those without a RectTransform are left out, so they take no slot and
    // leave no gap.
    for (Transform* t : transform()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(t); rt && rt->gameObject()->activeSelf()) out.push_back(rt);
    return out;
}

void LayoutGroup::Place(RectTransform* child, Vector2 topLeft, Vector2 size) {
    Vector2 pivot = child->pivot();
    // Each setter lays out the child's whole subtree again, so values that already match are
    // skipped. With both anchors on one point, the size delta is the child's size itself.
    if (child->anchorMin() != Vector2(0.f, 1.f)) child->SetAnchorMin({0.f, 1.f});
    if (child->anchorMax() != Vector2(0.f, 1.f)) child->SetAnchorMax({0.f, 1.f});
    if (child->sizeDelta() != size) child->SetSizeDelta(size);
    // The anchored position locates the pivot, with y pointing up: corner (10, 20), size (100, 40)
    // and a centred pivot give (60, -40).
    Vector2 pos(topLeft.x + pivot.x * size.x, -(topLeft.y + (1.f - pivot.y) * size.y));
    if (child->anchoredPosition() != pos) child->SetAnchoredPosition(pos);
}

// Sizes along the axis are the children's own, or shares of the room when controlled and expanded; room left
// over goes to the expanded slots, else the whole run moves by the alignment. Across, children fill or align.
void LayoutGroup::LayoutAlong(int axis, float spacing, const bool controlSize[2], const bool forceExpand[2]) {
    RectTransform* own = Own();
    auto children = Children();
    // An empty list has to stop here, since the share below divides by the child count.
    if (!own || children.empty()) return;
    Rect r = own->rect();
    Vector2 room(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
    int other = 1 - axis;
    float n = static_cast<float>(children.size());
    float share = (room[axis] - spacing * (n - 1.f)) / n;

    std::vector<Vector2> sizes;
    float total = spacing * (n - 1.f);
    // All sizes are needed before the first child is placed, because the leftover room depends on
    // their total.
    for (RectTransform* c : children) {
        Rect cr = c->rect();
        Vector2 size(cr.width, cr.height);
        if (controlSize[axis] && forceExpand[axis]) size[axis] = share;
        if (controlSize[other] && forceExpand[other]) size[other] = room[other];
        sizes.push_back(size);
        total += size[axis];
    }
    // Children that overflow leave no extra, so the run starts at the padding and goes past the
    // far edge.
    float extra = std::max(0.f, room[axis] - total);
    // With room 300, spacing 20 and two children of 100, extra is 80 and each slot gains 40.
    // Centred, the children start at 20 and 180 from the padding.
    float slotExtra = forceExpand[axis] ? extra / n : 0.f;
    float alongFraction = axis == 0 ? AnchorX(childAlignment) : 1.f - AnchorY(childAlignment);
    float acrossFraction = axis == 0 ? 1.f - AnchorY(childAlignment) : AnchorX(childAlignment);
    float pos = (axis == 0 ? padding.left : padding.top) + (forceExpand[axis] ? 0.f : extra * alongFraction);
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        Vector2 topLeft(0.f);
        topLeft[axis] = pos + slotExtra * alongFraction;
        // An oversized child makes this difference negative, so a centred one sticks out equally
        // on both sides.
        topLeft[other] = (axis == 0 ? padding.top : padding.left) + (room[other] - size[other]) * acrossFraction;
        Place(children[i], topLeft, size);
        pos += size[axis] + slotExtra + spacing;
    }
}

}  // namespace engine
