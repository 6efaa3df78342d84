#pragma once

namespace engine {

// The screen or window size in pixels. The window build sets it; tests set it directly.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
