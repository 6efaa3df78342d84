#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/input/key_code.h"

namespace engine {

// One entry of the input map. Several entries may share a name; the reading of largest size wins.
struct AxisSetting {
    enum class Type { Key, Mouse, Joystick };
    std::string name;
    Type type = Type::Key;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    float gravity = 0.f;      // units per second back to 0 once keys are let go
    float dead = 0.f;         // readings smaller than this are 0
    float sensitivity = 1.f;  // key axes: units per second toward the target; others: a multiplier
    bool snap = false;        // an opposite key jumps through 0 at once
    bool invert = false;
    int axis = 0;             // mouse: 0 X, 1 Y, 2 wheel; joystick: see kJoystickAxisCount
};

// The named axes and buttons from content/input.json.
class InputMap {
public:
    std::vector<AxisSetting> axes;

    // Bad entries are skipped with a logged error naming the file and the entry.
    static InputMap FromJson(const nlohmann::json& document, const std::string& file);
    // A missing or unreadable file gives an empty map and a logged error.
    static InputMap Load(const std::string& path);

    bool Has(const std::string& name) const;
};

}  // namespace engine
