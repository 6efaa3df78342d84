/*
 * Fits root canvases to the screen and lists what they draw. Canvases sign on with the event
 * system when enabled and sign off when disabled, and its list is what the static methods go
 * through. ForceUpdateCanvases sizes the roots, lays out their children and refreshes tints;
 * RootCanvasesInDrawOrder and GraphicsInDrawOrder give the back-to-front order that pointer hits
 * walk in reverse. DrawList turns the graphics into items with a rectangle, colour and clip.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

void Canvas::Reflect(Reflection<Canvas>& r) {
    r.Field("renderMode", &Canvas::renderMode).Field("sortingOrder", &Canvas::sortingOrder);
}
ENGINE_REGISTER_COMPONENT(Canvas);

// Pointer events need the event system as soon as there is something to point at.
void Canvas::OnComponentEnable() {
    EventSystem::current().AddCanvas(this);
    UpdateRoot();
}

void Canvas::OnComponentDisable() { EventSystem::current().RemoveCanvas(this); }

// A canvas under another enabled canvas is not a root; a disabled one above is looked through.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.f;
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.f;
    return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdateRoot() {
    // World-space canvases keep the transform they were given, and nested ones follow their root.
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) {
        if (!reportedNoRect_) Debug::LogError("canvas '" + gameObject()->name + "' needs a RectTransform", this);
        // Sizing is repeated every frame, so the flag limits the error to one per canvas.
        reportedNoRect_ = true;
        return;
    }
    float s = scaleFactor();
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (rt->localScale() != Vector3(s, s, 1.f)) rt->SetLocalScale({s, s, 1.f});
    if (rt->anchorMin() != Vector2(0.f)) rt->SetAnchorMin(Vector2(0.f));
    if (rt->anchorMax() != Vector2(0.f)) rt->SetAnchorMax(Vector2(0.f));
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    // The size is divided by the scale that the transform multiplies back: a 1920x1080 screen at
    // scale 2 gives a size of 960x540. With both anchors at 0 and a centred pivot, the position is
    // half the screen in unscaled pixels, 960 by 540.
    if (rt->sizeDelta() != screen / s) rt->SetSizeDelta(screen / s);
    if (rt->anchoredPosition() != screen * 0.5f) rt->SetAnchoredPosition(screen * 0.5f);
    rt->ApplyLayout();
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : EventSystem::current().canvases()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // The root is sized before its layout groups run, since they share out the space it gives.
        // A world-space root skips the sizing but still gets its layout and tints.
        c->UpdateRoot();
        for (LayoutGroup* g : c->GetComponentsInChildren<LayoutGroup>())
            if (g->enabled()) g->SetLayout();
        for (Selectable* s : c->GetComponentsInChildren<Selectable>()) s->UpdateTint();
    }
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : EventSystem::current().canvases())
        if (c->isActiveAndEnabled() && c->renderMode == RenderMode::ScreenSpaceOverlay && c->isRootCanvas()) roots.push_back(c);
    // Stable, so canvases of equal sortingOrder stay in the order they were enabled, the latest on
    // top.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    for (Graphic* g : GetComponentsInChildren<Graphic>())
        if (g->enabled()) out.push_back(g);
    return out;
}

std::vector<UIDrawItem> Canvas::DrawList() const {
    std::vector<UIDrawItem> items;
    for (Graphic* g : GraphicsInDrawOrder()) {
        auto* mask = g->GetComponent<Mask>();
        // Leaves out only the mask's own graphic; the graphics under it are still visited.
        if (mask && mask->enabled() && !mask->showMaskGraphic) continue;
        RectTransform* rt = g->rectTransform();
        UIDrawItem item;
        item.graphic = g;
        item.rect = rt ? rt->worldRect() : Rect();
        item.color = g->drawColor();
        // The item is dropped before the clip is worked out, as a fully transparent graphic shows
        // nothing.
        if (item.color.a <= 0.f) continue;
        item.clipped = g->ClipRect(item.clip);
        items.push_back(item);
    }
    return items;
}

}  // namespace engine
