#pragma once
#include <SDL2/SDL.h>

namespace engine {

// What the window itself tells the game: its new size, the player switching away and back, closing it.
class WindowEvents {
public:
    void Handle(const SDL_Event& event);
    bool paused() const { return paused_; }

private:
    void HandleWindow(const SDL_WindowEvent& window);

    bool paused_ = false;
};

}  // namespace engine
