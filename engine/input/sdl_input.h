#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <bitset>
#include <vector>

#include "engine/input/input_source.h"

namespace engine {

// Keyboard, mouse, touch and game-pad state from SDL2 events. With polling off it only takes the events
// handed to Handle, so it runs without a display.
class SdlInput : public InputSource {
public:
    explicit SdlInput(bool pollEvents = true) : pollEvents_(pollEvents) {}
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    DeviceState Sample() override;
    void Handle(const SDL_Event& event);

private:
    void HandleTouch(const SDL_TouchFingerEvent& finger, bool down, bool up);
    void SetKey(KeyCode key, bool down);
    void HandlePadButton(Uint8 button, bool down);
    void RemovePad(SDL_JoystickID id);

    bool pollEvents_;
    DeviceState state_;
    // A press and release inside one sample still reads as held for that sample, so a quick click is seen.
    std::bitset<kKeyCodeCount> pressedSinceSample_;
    std::vector<SDL_GameController*> pads_;  // opened as they are plugged in, so their events arrive
    std::array<bool, 4> dpad_{};             // left, right, up, down held
};

// The engine key for an SDL key, KeyCode::None when there is none.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
