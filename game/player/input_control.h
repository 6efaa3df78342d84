#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/player/input_state.h"

namespace game {

class UIInputManager;
class UIManager;

// The player's input hub: each frame it merges the on-screen buttons, the virtual joystick and look axes,
// the keyboard, the mouse and the game pad into one InputState. Everything the player does reads only this.
class InputControl : public engine::Behaviour, public InputState {
public:
    bool keyboard = false;  // false: touch screen; true: keyboard and mouse
    engine::Ref<engine::Transform> m_Camera;  // its pitch slows touch look
    float m_XLookSlow1 = 0.f;  // look factor at moderate pitch
    float m_XLookSlow2 = 0.f;  // look factor at steep pitch

    static void Reflect(engine::Reflection<InputControl>& r);

    // 1 while level; the slow factors while looking 30 to 60 or more than 60 degrees up or down.
    float PitchFactor() const;

    void Start() override;
    void Update() override;

private:
    bool GamePlayButtonsShown() const;
    void ReadTouch(UIInputManager* buttons, bool shown);
    void ReadTouchLook(bool shown);
    void ReadTouchControls(UIInputManager* buttons, bool shown);

    engine::Ref<UIManager> managerUI_;
};

}  // namespace game
