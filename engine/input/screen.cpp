/*
 * Holds one process-wide screen size and dpi, changed only through the static setters or the
 * registered reset.
 */
#include "engine/input/screen.h"

#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1280, height = 720;
    float dpi = 96.f;
};
ScreenState g_screen;
const bool kReset = Runtime::RegisterStaticReset([] { g_screen = {}; });

}  // namespace

int Screen::width() { return g_screen.width; }
int Screen::height() { return g_screen.height; }
float Screen::dpi() { return g_screen.dpi; }

void Screen::SetResolution(int width, int height) {
    // Both sides are checked before either is stored, so a throw leaves the old size whole.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("screen size " + std::to_string(width) + "x" + std::to_string(height));
    g_screen.width = width;
    g_screen.height = height;
}

void Screen::SetDpi(float dpi) { g_screen.dpi = dpi; }

}  // namespace engine
