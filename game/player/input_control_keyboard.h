#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "game/player/input_state.h"

namespace game {

// The input hub's keyboard, mouse and game-pad reading on its own, without the touch screen.
class InputControlKeyboard : public engine::Behaviour, public InputState {
public:
    static void Reflect(engine::Reflection<InputControlKeyboard>& r);

    void Update() override;
};

}  // namespace game
