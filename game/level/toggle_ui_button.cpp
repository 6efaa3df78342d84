/*
 * Registers the component so that its reflected button list can be used.
 */
#include "game/level/toggle_ui_button.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ToggleUIButton);

}  // namespace game
