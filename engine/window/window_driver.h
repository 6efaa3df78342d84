#pragma once
#include <functional>
#include <string>

namespace engine {

class Runtime;

// The window build's main loop, with no library headers, so the application builds without them: opens an
// OpenGL window and the sound device, feeds the window's events to the input layer and runs frames on the
// real clock until the game quits or done holds.
class WindowDriver {
public:
    // False with a message when there is no display or no GL context.
    static bool Run(Runtime& rt, const std::function<bool()>& done, std::string& error);
};

}  // namespace engine
