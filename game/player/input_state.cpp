/*
 * Reads named buttons, axes and the pad into the flags and axes that the input components share.
 * ReadKeyboardMode runs the whole sequence; a component with its own touch reading can call the
 * single steps instead and pass onScreenOnly as true. Button movement is worked out first, then
 * the sticks are added to it, then the look axes take the look stick's share. The direction pad's
 * state flags carry over from one frame to the next.
 */
#include "game/player/input_state.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/vector_math.h"

namespace game {

namespace {
// One direction-pad direction: held while its side of the axis is pushed, pressed on the first frame only.
void Dpad(bool held, bool& hold, bool& press, bool& state) {
    hold = held;
    press = held && !state;
    // Stored last, because press compares against the previous frame's value; storing it earlier
    // would keep press false for good.
    state = held;
}
}  // namespace

float InputState::mouseWheel() const { return engine::Input::GetAxis("Mouse Scroll Wheel"); }

// Multiplying by the absolute value keeps the sign: at 60 frames per second 0.5 gives 0.25 and
// -0.5 gives -0.25. At 30 frames per second each frame lasts twice as long, so 0.5 gives 0.5.
float InputState::AccelerateInput(float x) { return engine::Time::smoothDeltaTime() * 60.f * x * std::fabs(x); }

engine::Vector2 InputState::DeadZoned(engine::Vector2 v, float deadzone) {
    float length = glm::length(v);
    if (length <= deadzone) return engine::Vector2(0.f);  // also a still stick with a zone of 0
    // With a zone of 0.25, a length of 0.625 becomes 0.375 / 0.75 = 0.5. The zone must stay below
    // 1, or the divisor reaches zero.
    return engine::VectorMath::Normalize(v) * ((length - deadzone) / (1.f - deadzone));
}

bool InputState::Held(const std::string& name, bool onScreenOnly) {
    if (!onScreenOnly) return engine::Input::GetButton(name);
    engine::VirtualButton* button = engine::Input::virtualInput().FindButton(name);
    // A button that is not registered on screen counts as released.
    return button && button->held();
}

bool InputState::Down(const std::string& name, bool onScreenOnly) {
    if (!onScreenOnly) return engine::Input::GetButtonDown(name);
    engine::VirtualButton* button = engine::Input::virtualInput().FindButton(name);
    return button && button->down();
}

void InputState::ReadKeyboardMode() {
    ReadDirectionButtons(false);
    CombineMove();
    ReadSticks();
    ReadMouseLook();
    ReadFireAndZoom(false);
    ReadDpad();
    ReadKeyboardControls();
}

void InputState::ReadDirectionButtons(bool onScreenOnly) {
    leftHold = Held("Left", onScreenOnly);
    rightHold = Held("Right", onScreenOnly);
    forwardHold = Held("Forward", onScreenOnly);
    backHold = Held("Back", onScreenOnly);
}

void InputState::CombineMove() {
    // Opposite directions cancel out: left and right together give 0.
    moveXButton = leftHold && !rightHold ? -1.f : rightHold && !leftHold ? 1.f : 0.f;
    moveYButton = forwardHold && !backHold ? 1.f : backHold && !forwardHold ? -1.f : 0.f;
}

void InputState::ReadSticks() {
    using engine::Input;
    moveInput = DeadZoned({Input::GetAxis("Joystick Move X"), Input::GetAxis("Joystick Move Y")}, deadzone);
    lookInput = DeadZoned({Input::GetAxis("Joystick Look X"), Input::GetAxis("Joystick Look Y")}, deadzone);
    // The sum is not limited here: a held Right (1) with the stick at 0.5 gives 1.5.
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
}

void InputState::ReadMouseLook() {
    lookX = engine::Input::GetAxisRaw("Mouse X") + AccelerateInput(lookInput.x);
    lookY = engine::Input::GetAxisRaw("Mouse Y") + AccelerateInput(lookInput.y);
}

void InputState::ReadFireAndZoom(bool onScreenOnly) {
    // The pad triggers count even when onScreenOnly is set; that flag narrows only the named
    // button.
    fireHold = engine::Input::GetAxis("Xbox R Trigger") > 0.1f || Held("Fire", onScreenOnly);
    zoomHold = engine::Input::GetAxis("Xbox L Trigger") > 0.1f || Held("Zoom", onScreenOnly);
}

void InputState::ReadDpad() {
    float x = engine::Input::GetAxis("Xbox Dpad X");
    float y = engine::Input::GetAxis("Xbox Dpad Y");
    // Each axis feeds two opposite directions, so at most one of a pair can be held.
    Dpad(x > 0.f, xboxDpadRightHold, xboxDpadRightPress, xbdpRstate);
    Dpad(x < 0.f, xboxDpadLeftHold, xboxDpadLeftPress, xbdpLstate);
    Dpad(y > 0.f, xboxDpadUpHold, xboxDpadUpPress, xbdpUstate);
    Dpad(y < 0.f, xboxDpadDownHold, xboxDpadDownPress, xbdpDstate);
}

void InputState::ReadKeyboardControls() {
    reloadPress = Down("Reload", false);
    fireModePress = Down("Fire Mode", false);
    jumpHold = Held("Jump", false);
    jumpPress = Down("Jump", false);
    crouchHold = Held("Crouch", false);
    proneHold = Held("Prone", false);
    sprintHold = Held("Sprint", false);
    leanLeftHold = Held("Lean Left", false);
    leanRightHold = Held("Lean Right", false);
    useHold = Held("Use", false);
    holsterPress = Down("Holster Weapon", false);
    dropPress = Down("Drop Weapon", false);
    bulletTimePress = Down("Bullet Time", false);
    moveHold = Held("Move Object", false);
    movePress = Down("Move Object", false);
    throwHold = Held("Throw Object", false);
    helpPress = Down("Help", false);
    pausePress = Down("Pause", false);
    restartHold = Held("Restart", false);
    selectNextPress = Down("Select Next Weapon", false);
    selectPrevPress = Down("Select Previous Weapon", false);
    ReadWeaponSlots();
}

void InputState::ReadWeaponSlots() {
    // The position in the array is the number in the button name, so slot 0 has to come first.
    bool* slots[] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                     &selectWeap4Press, &selectWeap5Press, &selectWeap6Press, &selectWeap7Press,
                     &selectWeap8Press, &selectWeap9Press};
    for (int i = 0; i < 10; ++i) *slots[i] = Down("Select Weapon " + std::to_string(i), false);
}

}  // namespace game
