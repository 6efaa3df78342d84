/*
 * Answers static input queries by forwarding them to the current runtime's input module. Nothing
 * is stored here, so queries within a frame agree with each other: they read the one sample the
 * module took at its start.
 */
#include "engine/input/input.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/input/input_module.h"
#include "engine/input/scripted_input.h"

namespace engine {
namespace {

// Looked up on each call, not cached, so it follows a change of the current runtime.
InputModule& M() { return Runtime::Current().Module<InputModule>(); }

// Counts on the mouse codes being consecutive: button 2 gives Mouse0 + 2, while -1 or 7 gives None
// instead of some neighbouring key.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 6) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

bool Input::GetKey(KeyCode key) { return M().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return M().Pressed(key); }
bool Input::GetKeyUp(KeyCode key) { return M().ReleasedNow(key); }
bool Input::anyKey() { return M().state().keys.any(); }

bool Input::anyKeyDown() {
    for (int k = 1; k < kKeyCodeCount; ++k)
        if (M().Pressed(static_cast<KeyCode>(k))) return true;
    return false;
}

bool Input::GetMouseButton(int button) { return M().Held(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return M().Pressed(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return M().ReleasedNow(MouseKey(button)); }
Vector3 Input::mousePosition() { return Vector3(M().state().mousePosition, 0.f); }
Vector2 Input::mouseScrollDelta() { return M().state().scrollDelta; }
// The reference shows new text after the next sample; copy it to keep it.
const std::string& Input::inputString() { return M().state().typed; }

int Input::touchCount() { return static_cast<int>(M().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = M().touches();
    // The size is cast to int so that a negative index is compared as a signed number.
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw std::out_of_range("touch index " + std::to_string(index) + " of " + std::to_string(t.size()));
    return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return M().touches(); }
bool Input::touchEmulation() { return M().touchEmulation; }
void Input::SetTouchEmulation(bool on) { M().touchEmulation = on; }

float Input::GetAxis(const std::string& name) { return M().Axis(name, false); }
float Input::GetAxisRaw(const std::string& name) { return M().Axis(name, true); }
float Input::GetDeviceAxisRaw(const std::string& name) { return M().DeviceAxis(name, true); }
bool Input::GetButton(const std::string& name) { return M().Button(name, 0); }
bool Input::GetButtonDown(const std::string& name) { return M().Button(name, 1); }
bool Input::GetButtonUp(const std::string& name) { return M().Button(name, 2); }
void Input::ResetInputAxes() { M().ResetAxes(); }

VirtualInput& Input::virtualInput() { return M().virtualInput(); }

// An installed scripted source is returned as it is, keeping its state. Otherwise the reference is
// taken before the move empties the pointer, and it lasts until another source is set.
ScriptedInput& Input::Scripted() {
    if (auto* s = dynamic_cast<ScriptedInput*>(&M().source())) return *s;
    auto owned = std::make_unique<ScriptedInput>();
    ScriptedInput& s = *owned;
    M().SetSource(std::move(owned));
    return s;
}

// Must not be null: the module samples it every frame without a check.
void Input::SetSource(std::unique_ptr<InputSource> source) { M().SetSource(std::move(source)); }

}  // namespace engine
