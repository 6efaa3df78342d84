#pragma once
#include "engine/math/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};       // screen pixels, origin bottom left
    Vector2 deltaPosition{0.f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
