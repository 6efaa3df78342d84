#pragma once
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/types.h"

namespace engine {

// Pad axes by index: left stick X/Y, left trigger, right stick X/Y, right trigger, d-pad X/Y.
inline constexpr int kJoystickAxisCount = 8;

// What the devices hold at one instant; the input module derives presses, releases and phases from it.
struct DeviceState {
    struct RawTouch {
        int fingerId = 0;
        Vector2 position{0.f};
    };
    std::bitset<kKeyCodeCount> keys;
    Vector2 mousePosition{0.f};  // screen pixels, origin bottom left
    Vector2 mouseDelta{0.f};     // movement since the last sample (also while the cursor is locked)
    Vector2 scrollDelta{0.f};
    std::vector<RawTouch> touches;
    std::array<float, kJoystickAxisCount> joystickAxes{};
    std::string typed;  // characters typed since the last sample
};

// A device backend: scripted in tests and headless, SDL2 in the window build.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once a frame; per-sample values (deltas, typed text) restart after it.
    virtual DeviceState Sample() = 0;
};

}  // namespace engine
