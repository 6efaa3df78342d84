#pragma once
#include <functional>
#include <string>

namespace engine {

class Runtime;

// How the window opens and what the run leaves behind.
struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;  // the desktop's own resolution
    std::string screenshot;   // when set, a PNG of the last frame drawn before done held
};

// The window build's main loop, with no library headers, so the application builds without them: opens an
// OpenGL window and the sound device, feeds the window's events to the input layer and runs frames on the
// real clock until the game quits or done holds.
class WindowDriver {
public:
    // False with a message when there is no display, no GL context, or the screenshot couldn't be written.
    static bool Run(Runtime& rt, const WindowOptions& options, const std::function<bool()>& done, std::string& error);
};

}  // namespace engine
