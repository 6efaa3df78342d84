/*
 * Turns pointer events into down, exit and up events, with m_Status carrying the press from one
 * handler to the next.
 */
#include "game/frontend/ui_button.h"

namespace game {

void UIButton::Reflect(engine::Reflection<UIButton>& r) {
    r.Field("m_Status", &UIButton::m_Status).Field("onDown", &UIButton::onDown).Field("onUp", &UIButton::onUp);
}

void UIButton::OnPointerDown(engine::PointerEventData&) {
    m_Status = true;
    down.Invoke();
    onDown.Invoke();
}

void UIButton::OnPointerExit(engine::PointerEventData&) {
    m_Status = false;
    exit.Invoke();
}

void UIButton::OnPointerUp(engine::PointerEventData&) {
    if (!m_Status) return;
    up.Invoke();
    onUp.Invoke();
    // Cleared after both lists have run, so release listeners still see m_Status true.
    m_Status = false;
}

ENGINE_REGISTER_COMPONENT(UIButton);

}  // namespace game
