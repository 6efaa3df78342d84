/*
 * Tracks whether the pointer is over or pressing a control and tints its target graphic to match.
 * The pointer handlers only record flags and call UpdateTint, which asks currentState for the
 * state to show. Interactability is looked up afresh each time, not cached, so it reflects the
 * canvas groups at the moment of the call.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void ColorBlock::Reflect(Reflection<ColorBlock>& r) {
    r.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::Reflect(Reflection<Selectable>& r) {
    r.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
}
ENGINE_REGISTER_COMPONENT(Selectable);

void Selectable::OnComponentAwake() {
    // An assigned graphic is kept; otherwise the one on this object is used, if there is one.
    if (targetGraphic.empty()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnComponentDisable() {
    // Both flags are cleared so that a release or exit missed while disabled can't leave the
    // control looking pressed or highlighted later.
    pointerInside_ = pointerDown_ = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

Selectable::State Selectable::currentState() const {
    // The order sets the priority: disabled hides the pointer state, and a held press stays
    // Pressed even after the pointer leaves.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentState()) {
        case State::Normal: break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    g->SetTint(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // No interactable check here, so a press ends even if the control was switched off during it.
    pointerDown_ = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateTint();
}

}  // namespace engine
