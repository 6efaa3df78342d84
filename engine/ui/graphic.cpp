/*
 * Works out how a graphic is drawn and hit from its own settings and the components above it.
 * Groups scale its alpha and may let pointers through, while masks narrow its rect. Raycast takes
 * its mask area from ClipRect, so hits and clipping follow the same rect.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Reflect(Reflection<Graphic>& r) {
    r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::AlphaAt(gameObject());
    // Clamping comes last, so a colour of 2 under a tint of 0.5 still comes out as 1.
    return c.Clamped();
}

// Writes clip only when it returns true, so test the result before reading the rect.
bool Graphic::ClipRect(Rect& clip) const {
    bool any = false;
    for (Mask* m : GetComponentsInParent<Mask>()) {
        auto* rt = dynamic_cast<RectTransform*>(m->transform());
        if (!m->enabled() || !rt) continue;
        Rect r = rt->worldRect();
        // The first usable mask sets the rect and later ones shrink it: x from 0 to 100 and x from
        // 60 to 150 leave 60 to 100.
        clip = any ? Rect::MinMaxRect(std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                      std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()))
                   : r;
        any = true;
    }
    return any;
}

bool Graphic::Raycast(Vector2 point) const {
    RectTransform* rt = rectTransform();
    if (!raycastTarget || !isActiveAndEnabled() || !rt || !rt->worldRect().Contains(point)) return false;
    if (!CanvasGroup::BlocksRaycastsAt(gameObject())) return false;
    Rect clip;
    return !ClipRect(clip) || clip.Contains(point);
}

}  // namespace engine
