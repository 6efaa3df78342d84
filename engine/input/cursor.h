#pragma once

namespace engine {

enum class CursorLockMode { None, Locked };

// The mouse pointer as the game wants it: locked means hidden and held in the window, with only its motion
// reported (for mouse look). The window build applies it after every frame; headless runs only keep it.
class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace engine
