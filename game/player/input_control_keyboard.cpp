/*
 * Refreshes the inherited control state through the shared keyboard-mode sequence once per frame,
 * with deadzone as its only reflected setting.
 */
#include "game/player/input_control_keyboard.h"

namespace game {

void InputControlKeyboard::Reflect(engine::Reflection<InputControlKeyboard>& r) {
    r.Field("deadzone", static_cast<float InputControlKeyboard::*>(&InputState::deadzone));
}

void InputControlKeyboard::Update() {
    ReadKeyboardMode();
}

ENGINE_REGISTER_COMPONENT(InputControlKeyboard);

}  // namespace game
