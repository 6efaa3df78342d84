#pragma once
#include <string>

#include "engine/math/types.h"

namespace game {

// The player's controls for one frame: hold flags (true while held), press flags (true on the frame a
// control goes down) and the move and look axes, with the readings shared by the input components.
class InputState {
public:
    bool fireHold = false, jumpHold = false, crouchHold = false, proneHold = false, sprintHold = false;
    bool zoomHold = false, leanLeftHold = false, leanRightHold = false, useHold = false, moveHold = false;
    bool throwHold = false, restartHold = false;
    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false, xboxDpadDownHold = false;

    bool reloadPress = false, fireModePress = false, jumpPress = false, holsterPress = false, dropPress = false;
    bool bulletTimePress = false, movePress = false, helpPress = false, pausePress = false;
    bool selectNextPress = false, selectPrevPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false, selectWeap4Press = false;
    bool selectWeap5Press = false, selectWeap6Press = false, selectWeap7Press = false, selectWeap8Press = false;
    bool selectWeap9Press = false, selectWeap0Press = false;
    bool xboxDpadLeftPress = false, xboxDpadRightPress = false, xboxDpadUpPress = false, xboxDpadDownPress = false;
    bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;

    float moveXButton = 0.f, moveYButton = 0.f;
    engine::Vector2 moveInput{0.f}, lookInput{0.f};
    float moveX = 0.f, moveY = 0.f, lookX = 0.f, lookY = 0.f;

    float deadzone = 0.25f;

    float mouseWheel() const;

    // A quadratic response scaled to 60 frames per second.
    static float AccelerateInput(float x);
    // Zero inside the dead zone, then rescaled so the edge of the zone is 0 and full deflection is 1.
    static engine::Vector2 DeadZoned(engine::Vector2 v, float deadzone);

protected:
    // A named button from the keyboard map, or only from the on-screen controls.
    static bool Held(const std::string& name, bool onScreenOnly);
    static bool Down(const std::string& name, bool onScreenOnly);

    // Every control from the keyboard map, the mouse and the game pad.
    void ReadKeyboardMode();
    void ReadDirectionButtons(bool onScreenOnly);
    void CombineMove();
    void ReadSticks();
    void ReadMouseLook();
    void ReadFireAndZoom(bool onScreenOnly);
    void ReadDpad();
    void ReadKeyboardControls();
    void ReadWeaponSlots();
};

}  // namespace game
