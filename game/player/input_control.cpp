/*
 * Fills the shared InputState once per frame, from one of two sources chosen by the keyboard flag.
 * Keyboard mode hands over entirely to the base class; touch mode uses the UI buttons while they
 * are shown and falls back to named virtual buttons otherwise. The sticks and the direction pad
 * are read in both modes.
 */
#include "game/player/input_control.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/player/ui_input_manager.h"

namespace game {

namespace {
float VirtualAxis(const char* name) {
    engine::VirtualAxis* axis = engine::Input::virtualInput().FindAxis(name);
    // An axis that is not registered reads as centred.
    return axis ? axis->value() : 0.f;
}
}  // namespace

void InputControl::Reflect(engine::Reflection<InputControl>& r) {
    // deadzone belongs to InputState, so its member pointer is cast to the type this Reflection
    // expects.
    r.Field("deadzone", static_cast<float InputControl::*>(&InputState::deadzone))
        .Field("keyboard", &InputControl::keyboard)
        .Field("m_Camera", &InputControl::m_Camera)
        .Field("m_XLookSlow1", &InputControl::m_XLookSlow1)
        .Field("m_XLookSlow2", &InputControl::m_XLookSlow2);
}

void InputControl::Start() { managerUI_ = engine::Ref<UIManager>(Locator::Get<UIManager>()); }

float InputControl::PitchFactor() const {
    if (!m_Camera) return 1.f;
    // The ranges below treat angles as 0 to 360, so a tilt of -45 degrees is 315 and takes
    // m_XLookSlow1, while -70 is 290 and takes m_XLookSlow2.
    float p = m_Camera->localEulerAngles().x;
    if (p > 60.f && p < 300.f) return m_XLookSlow2;
    if ((p > 30.f && p <= 60.f) || (p >= 300.f && p < 330.f)) return m_XLookSlow1;
    return 1.f;
}

bool InputControl::GamePlayButtonsShown() const {
    return managerUI_ && managerUI_->m_GamePlayButtons && managerUI_->m_GamePlayButtons->activeInHierarchy();
}

void InputControl::Update() {
    if (keyboard) {
        ReadKeyboardMode();
        return;
    }
    UIInputManager* buttons = UIInputManager::Instance();
    // shown is true only with a non-null manager, which lets ReadTouch use buttons unchecked in
    // that branch.
    ReadTouch(buttons, buttons && GamePlayButtonsShown());
}

void InputControl::ReadTouch(UIInputManager* buttons, bool shown) {
    if (shown) {
        leftHold = buttons->GetLeft();
        rightHold = buttons->GetRight();
        forwardHold = buttons->GetForward();
        backHold = buttons->GetBack();
        useHold = buttons->GetPickUp();
    } else {
        ReadDirectionButtons(true);
    }
    // CombineMove needs the direction flags set above, ReadSticks adds the stick to its result,
    // and ReadTouchLook needs the lookInput that ReadSticks fills.
    CombineMove();
    ReadSticks();
    ReadTouchLook(shown);
    if (shown) {
        fireHold = buttons->GetFire();
        // Zoom is a toggle on the touch screen.
        if (buttons->GetZoom()) zoomHold = !zoomHold;
    } else {
        ReadFireAndZoom(true);
    }
    ReadDpad();
    ReadTouchControls(buttons, shown);
}

void InputControl::ReadTouchLook(bool shown) {
    const float sensitivity = managerUI_ ? managerUI_->GetCameraSensitivity() : 1.f;
    const float factor = PitchFactor();
    lookX = (VirtualAxis("Mouse X") + AccelerateInput(lookInput.x)) * sensitivity * factor;
    if (!shown) return;
    const bool moving = leftHold || rightHold || forwardHold || backHold;
    // Vertical look is slowed by pitch only while a direction flag is set; horizontal look is
    // slowed regardless.
    lookY = (VirtualAxis("Mouse Y") + AccelerateInput(lookInput.y)) * sensitivity * (moving ? factor : 1.f);
}

void InputControl::ReadTouchControls(UIInputManager* buttons, bool shown) {
    reloadPress = buttons && buttons->GetReload();
    jumpPress = buttons && buttons->GetJump();
    crouchHold = buttons && buttons->GetCrouch();
    sprintHold = buttons && buttons->GetRun();
    pausePress = buttons && buttons->GetPause();
    selectNextPress = buttons && buttons->GetRightSwap();
    selectPrevPress = buttons && buttons->GetleftSwap();
    proneHold = Held("Prone", true);
    leanLeftHold = Held("Lean Left", true);
    leanRightHold = Held("Lean Right", true);
    moveHold = Held("Move Object", true);
    throwHold = Held("Throw Object", true);
    restartHold = Held("Restart", true);
    holsterPress = Down("Holster Weapon", true);
    dropPress = Down("Drop Weapon", true);
    bulletTimePress = Down("Bullet Time", true);
    movePress = Down("Move Object", true);
    helpPress = Down("Help", true);
    // With the buttons shown, useHold already came from GetPickUp and must not be overwritten.
    if (shown) return;
    useHold = Held("Use", true);
    ReadWeaponSlots();
}

ENGINE_REGISTER_COMPONENT(InputControl);

}  // namespace game
