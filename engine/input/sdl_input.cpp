/*
 * Turns SDL events into one running device state that Sample copies out. Handle sorts events by
 * kind and passes them to the key, touch and pad helpers, which write state_; with polling on,
 * Sample drains SDL's queue first. Held keys, touches, axes and the mouse position carry over
 * between samples, while movement, scroll, text and the short-press bits are cleared after each
 * copy. Positions are flipped with the Screen size at the time of the event, so Screen must match
 * the window by then. All pads feed the same axes and buttons.
 */
#include "engine/input/sdl_input.h"

#include <algorithm>

#include "engine/input/screen.h"

namespace engine {
namespace {

KeyCode Offset(KeyCode first, int i) { return static_cast<KeyCode>(static_cast<int>(first) + i); }

KeyCode PadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::JoystickButton0;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::JoystickButton1;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::JoystickButton2;
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::JoystickButton3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::JoystickButton4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::JoystickButton5;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::JoystickButton6;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::JoystickButton7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::JoystickButton8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::JoystickButton9;
        default: return KeyCode::None;
    }
}

// Pad axis indices as the input map numbers them; SDL's stick Y grows downward, the map's grows up.
int PadAxis(Uint8 axis, float& scale) {
    // Full positive travel of 32767 becomes 1. The scale is set even when the axis is unknown and
    // -1 comes back.
    scale = 1.f / 32767.f;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return 0;
        case SDL_CONTROLLER_AXIS_LEFTY: scale = -scale; return 1;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return 2;
        case SDL_CONTROLLER_AXIS_RIGHTX: return 3;
        case SDL_CONTROLLER_AXIS_RIGHTY: scale = -scale; return 4;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return 5;
        default: return -1;
    }
}

// SDL numbers middle before right, the key codes right before middle, so a plain offset would swap
// the two.
KeyCode MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        case SDL_BUTTON_X1: return KeyCode::Mouse3;
        case SDL_BUTTON_X2: return KeyCode::Mouse4;
        default: return KeyCode::None;
    }
}

}  // namespace

// Works from keycodes, which follow the keyboard layout, not the key's physical place. SDL's
// letters, digits and F1 to F12 each run in sequence, so offsets map them; this needs the engine's
// codes to run in the same order.
KeyCode KeyCodeFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        default: return KeyCode::None;
    }
}

// pads_ owns the open handles. RemovePad erases the ones it closes, so none is closed twice.
SdlInput::~SdlInput() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

DeviceState SdlInput::Sample() {
    SDL_Event event;
    while (pollEvents_ && SDL_PollEvent(&event)) Handle(event);
    // Copied before the clears below, so movement, scroll and text are reported in one sample and
    // not again.
    DeviceState out = state_;
    // A key pressed and released since the last sample is already off in state_ but still on here.
    // Only the copy gets the bit, so the next sample reads the key as up.
    out.keys |= pressedSinceSample_;
    pressedSinceSample_.reset();
    state_.mouseDelta = Vector2(0.f);
    state_.scrollDelta = Vector2(0.f);
    state_.typed.clear();
    return out;
}

void SdlInput::SetKey(KeyCode key, bool down) {
    // Unmapped keys and buttons end here; otherwise they would all set the bit for None.
    if (key == KeyCode::None) return;
    state_.keys.set(static_cast<size_t>(key), down);
    if (down) pressedSinceSample_.set(static_cast<size_t>(key));
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: SetKey(KeyCodeFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: state_.typed += e.text.text; break;
        case SDL_MOUSEMOTION:
            // SDL counts y from the top: at height 720, y 100 becomes 620. The delta's y is
            // negated for the same reason.
            state_.mousePosition = Vector2(e.motion.x, Screen::height() - e.motion.y);
            state_.mouseDelta += Vector2(e.motion.xrel, -e.motion.yrel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes up mouse events from touches; without this a finger would press
            // Mouse0 as well.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as touches
            SetKey(MouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: state_.scrollDelta += Vector2(e.wheel.x, e.wheel.y); break;
        case SDL_FINGERDOWN: HandleTouch(e.tfinger, true, false); break;
        case SDL_FINGERMOTION: HandleTouch(e.tfinger, false, false); break;
        case SDL_FINGERUP: HandleTouch(e.tfinger, false, true); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandlePadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN); break;
        case SDL_CONTROLLERAXISMOTION: {
            float scale = 0.f;
            int axis = PadAxis(e.caxis.axis, scale);
            // The clamp matters at the negative end: -32768 / 32767 is just below -1.
            if (axis >= 0) state_.joystickAxes[static_cast<size_t>(axis)] = std::clamp(e.caxis.value * scale, -1.f, 1.f);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index; in the removed event it is an instance id, hence the
            // lookup in RemovePad.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: RemovePad(e.cdevice.which); break;
        default: break;
    }
}

// The d-pad reads as the two pad axes the input map names, the other buttons as joystick buttons.
void SdlInput::HandlePadButton(Uint8 button, bool down) {
    // Both axes are worked out from the held flags, not from this event alone: left and right
    // together give 0, and letting go of left then gives 1.
    auto dpad = [&](int index) {
        dpad_[static_cast<size_t>(index)] = down;
        state_.joystickAxes[6] = static_cast<float>(dpad_[1]) - static_cast<float>(dpad_[0]);
        state_.joystickAxes[7] = static_cast<float>(dpad_[2]) - static_cast<float>(dpad_[3]);
    };
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad(0); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad(1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad(2); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad(3); break;
        default: SetKey(PadButton(button), down); break;
    }
}

// A pad pulled out mid-tilt must not keep steering.
void SdlInput::RemovePad(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // Only pads opened by this object are closed; an unknown id changes nothing.
    if (!pad || std::find(pads_.begin(), pads_.end(), pad) == pads_.end()) return;
    SDL_GameControllerClose(pad);
    std::erase(pads_, pad);
    // The axes are shared, so those of a pad still plugged in read 0 too until its next axis
    // event. The d-pad flags go with them, or the next d-pad event could bring a stale direction
    // back.
    state_.joystickAxes = {};
    dpad_ = {};
}

// SDL gives normalised finger positions with Y down; fingers are numbered by SDL's finger id.
void SdlInput::HandleTouch(const SDL_TouchFingerEvent& finger, bool down, bool up) {
    int id = static_cast<int>(finger.fingerId);
    // At 1280x720 a finger at (0.25, 0.25) lands on (320, 540).
    Vector2 pos(finger.x * Screen::width(), (1.f - finger.y) * Screen::height());
    auto& touches = state_.touches;
    auto it = std::find_if(touches.begin(), touches.end(), [id](const auto& t) { return t.fingerId == id; });
    // Only a down event adds a finger. Motion for an id not in the list is dropped, and a second
    // down for a listed id just moves it.
    if (up) {
        if (it != touches.end()) touches.erase(it);
    } else if (it != touches.end()) {
        it->position = pos;
    } else if (down) {
        touches.push_back({id, pos});
    }
}

}  // namespace engine
