#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    static void Reflect(Reflection<RectOffset>& r);
};

// Places the active child rect transforms of its object; the canvas update runs it every frame.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void Reflect(Reflection<LayoutGroup>& r);

    virtual void SetLayout() = 0;

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform* Own() const { return dynamic_cast<RectTransform*>(transform()); }
    // Puts a child's rect with its top-left corner at (x, y) below the parent's top-left corner.
    static void Place(RectTransform* child, Vector2 topLeft, Vector2 size);
    // Lays children out in a row (axis 0) or a column (axis 1).
    void LayoutAlong(int axis, float spacing, const bool controlSize[2], const bool forceExpand[2]);
};

}  // namespace engine
