/*
 * Builds a device state from code calls and hands out a copy at each Sample. Keys, touches, axes
 * and the mouse position stay until changed, while mouse movement, scroll and typed text add up
 * between samples and are cleared once copied. Tap queues a release that Sample applies after the
 * copy, so a fresh tap reads as held in one sample.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

DeviceState ScriptedInput::Sample() {
    DeviceState out = state_;
    state_.mouseDelta = Vector2(0.f);
    state_.scrollDelta = Vector2(0.f);
    state_.typed.clear();
    for (KeyCode key : releaseAfterSample_) Release(key);
    releaseAfterSample_.clear();
    return out;
}

void ScriptedInput::Press(KeyCode key) { state_.keys.set(static_cast<size_t>(key)); }
void ScriptedInput::Release(KeyCode key) { state_.keys.reset(static_cast<size_t>(key)); }

void ScriptedInput::Tap(KeyCode key) {
    Press(key);
    releaseAfterSample_.push_back(key);
}

// Goes through the delta, so several moves add up: from x 10 to 30 and then 25 gives a mouseDelta
// of 15.
void ScriptedInput::MoveMouse(Vector2 position) { MoveMouseBy(position - state_.mousePosition); }

void ScriptedInput::MoveMouseBy(Vector2 delta) {
    state_.mousePosition += delta;
    state_.mouseDelta += delta;
}

void ScriptedInput::Click(Vector2 position, int button) {
    MoveMouse(position);
    Tap(MouseKey(button));
}

void ScriptedInput::Scroll(Vector2 delta) { state_.scrollDelta += delta; }

void ScriptedInput::TouchDown(int fingerId, Vector2 position) {
    // Drops an earlier entry first, so a finger id is in the list at most once.
    TouchUp(fingerId);
    state_.touches.push_back({fingerId, position});
}

void ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    for (auto& t : state_.touches)
        if (t.fingerId == fingerId) t.position = position;
}

void ScriptedInput::TouchUp(int fingerId) {
    std::erase_if(state_.touches, [fingerId](const DeviceState::RawTouch& t) { return t.fingerId == fingerId; });
}

void ScriptedInput::SetJoystickAxis(int axis, float value) {
    if (axis < 0 || axis >= kJoystickAxisCount) throw std::out_of_range("joystick axis " + std::to_string(axis));
    state_.joystickAxes[static_cast<size_t>(axis)] = std::clamp(value, -1.f, 1.f);
}

void ScriptedInput::Type(const std::string& text) { state_.typed += text; }

KeyCode ScriptedInput::MouseKey(int button) {
    // The sum below relies on the mouse key codes running on from Mouse0.
    if (button < 0 || button > 6) throw std::out_of_range("mouse button " + std::to_string(button));
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace engine
