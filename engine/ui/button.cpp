/*
 * Turns a pointer click, or a direct call of Press, into onClick while the button is active and
 * interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Reflect(Reflection<Button>& r) {
    r.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}
ENGINE_REGISTER_COMPONENT(Button);

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
