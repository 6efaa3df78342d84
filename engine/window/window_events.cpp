#include "engine/window/window_events.h"

#include "engine/input/screen.h"
#include "engine/services/application.h"

namespace engine {

void WindowEvents::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
}

// A window in the background is the desktop's counterpart of a game sent away on a phone: it pauses through
// the same path, so the game shows its pause screen and the preferences are saved.
void WindowEvents::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (window.data1 > 0 && window.data2 > 0) Screen::SetResolution(window.data1, window.data2);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused_) Application::NotifyPaused(paused_ = true);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (paused_) Application::NotifyPaused(paused_ = false);
            return;
        default: return;
    }
}

}  // namespace engine
