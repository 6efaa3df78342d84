/*
 * Switches the listed control objects on or off together with the component, passing over empty
 * entries.
 */
#include "game/level/touch_controls.h"

namespace game {

void TouchControls::Reflect(engine::Reflection<TouchControls>& r) { r.Field("controls", &TouchControls::controls); }

void TouchControls::Show(bool value) {
    for (const auto& go : controls)
        if (go) go->SetActive(value);
}

ENGINE_REGISTER_COMPONENT(TouchControls);

}  // namespace game
