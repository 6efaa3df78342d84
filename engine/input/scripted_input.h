#pragma once
#include <vector>

#include "engine/input/input_source.h"

namespace engine {

// Input driven by code: tests and the headless runner press, hold, release, move and touch through it.
// Changes show from the next frame's sample. Tap and Click release on their own one frame later.
class ScriptedInput : public InputSource {
public:
    DeviceState Sample() override;

    void Press(KeyCode key);
    void Release(KeyCode key);
    void Tap(KeyCode key);

    void MoveMouse(Vector2 position);
    void MoveMouseBy(Vector2 delta);
    void PressMouse(int button = 0) { Press(MouseKey(button)); }
    void ReleaseMouse(int button = 0) { Release(MouseKey(button)); }
    // Move there, press the button, release it a frame later.
    void Click(Vector2 position, int button = 0);
    void Scroll(Vector2 delta);

    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);

    void SetJoystickAxis(int axis, float value);
    void Type(const std::string& text);

private:
    static KeyCode MouseKey(int button);

    DeviceState state_;
    std::vector<KeyCode> releaseAfterSample_;
};

}  // namespace engine
