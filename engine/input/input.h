#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_source.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/input/virtual_input.h"

namespace engine {

class ScriptedInput;

// What the player does this frame, as sampled at the frame's start. Press and release reads last one frame.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // screen pixels, origin bottom left
    static Vector2 mouseScrollDelta();
    static const std::string& inputString();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // With emulation on the mouse's left button reads as finger 0 (also for the UI event system).
    static bool touchEmulation();
    static void SetTouchEmulation(bool on);

    // Named axes and buttons from the input map, joined with virtual ones of the same name.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    // The raw reading of the keys, mouse and pads under this name alone: on-screen controls feeding the same
    // name are left out, for code that adds the virtual axis itself.
    static float GetDeviceAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static void ResetInputAxes();

    static VirtualInput& virtualInput();
    // The scripted source, installed in place of the current one if needed.
    static ScriptedInput& Scripted();
    static void SetSource(std::unique_ptr<InputSource> source);
};

}  // namespace engine
