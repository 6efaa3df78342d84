#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// The on-screen touch rig (joystick, fire panel, buttons): its controls show while it is enabled and hide
// while it is disabled, so the player's input falls back to the keyboard.
class TouchControls : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> controls;

    static void Reflect(engine::Reflection<TouchControls>& r);

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool value);
};

}  // namespace game
