#pragma once
#include <optional>

#include "engine/core/reflection_fwd.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"

namespace engine {

// A transform laid out inside its parent's rectangle: anchors (fractions of the parent rectangle), a pivot
// (fraction of its own), the pivot's offset from the anchor point and the size beyond the anchored span.
// Its local position follows the layout; a position written straight to the transform after that is adopted
// as the new anchored position.
class RectTransform : public Transform {
public:
    static void Reflect(Reflection<RectTransform>& r);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);

    // In local units, around the pivot.
    Rect rect() const;
    // Bounds of the four corners in world space (screen pixels under an overlay canvas).
    Rect worldRect() const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Lays this transform out again, then its descendants.
    void ApplyLayout();

private:
    void Adopt() const;
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;

    Vector2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    mutable Vector2 anchoredPosition_{0.f};
    Vector2 sizeDelta_{100.f};
    // The local position last written by the layout; none before the first layout, so copies and content keep
    // their anchored position over the local one they bring.
    mutable std::optional<Vector2> applied_;
};

}  // namespace engine
