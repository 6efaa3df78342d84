#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Canvas;
class RectTransform;

// Anything a canvas draws. The colour keeps values above 1; drawColor clamps.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    static void Reflect(Reflection<Graphic>& r);

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Set by a selectable that drives this graphic (highlight, press, disabled tints).
    Color tint() const { return tint_; }
    void SetTint(Color value) { tint_ = value; }

    // Colour times tint times group alpha, clamped to [0, 1].
    Color drawColor() const;
    // Hit by a pointer at this screen point (inside its rect and every mask above it, not let through by a group).
    bool Raycast(Vector2 screenPoint) const;
    // The rect of the innermost-to-outermost masks above, intersected; false when none.
    bool ClipRect(Rect& clip) const;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
