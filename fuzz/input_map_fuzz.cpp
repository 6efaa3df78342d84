// Feeds the input map reader: the input is the content folder's input.json, read by the input module as the
// runtime starts; then every axis it names is driven by keys, mouse and pad for a few frames and read back.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/scripted_input.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"

namespace {

void Drive(const engine::AxisSetting& axis) {
    engine::ScriptedInput& input = engine::Input::Scripted();
    for (engine::KeyCode key : {axis.positive, axis.negative, axis.altPositive, axis.altNegative})
        if (key != engine::KeyCode::None) input.Press(key);
    input.MoveMouseBy({3.f, -2.f});
    input.Scroll({0.f, 1.f});
    if (axis.type == engine::AxisSetting::Type::Joystick) input.SetJoystickAxis(axis.axis, 0.75f);
}

void Check(const std::string& name) {
    if (std::isnan(engine::Input::GetAxis(name)) || std::isnan(engine::Input::GetAxisRaw(name))) __builtin_trap();
    engine::Input::GetButton(name);
    engine::Input::GetButtonDown(name);
    engine::Input::GetButtonUp(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string file = fuzz::FuzzFolder::WriteContent("input.json", data, size);

    fuzz::QuietRuntime quiet;
    engine::InputMap map = engine::InputMap::Load(file);
    for (const engine::AxisSetting& axis : map.axes) Drive(axis);
    quiet.runtime().RunFrames(2);
    for (const engine::AxisSetting& axis : map.axes) Check(axis.name);
    engine::Input::ResetInputAxes();
    quiet.runtime().RunFrames(1);
    for (const engine::AxisSetting& axis : map.axes) Check(axis.name);
    return 0;
}
