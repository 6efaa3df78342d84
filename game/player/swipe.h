#pragma once
#include <cstdint>

#include "engine/math/types.h"

namespace game {

enum class SwipeDirection : int32_t { None = 0, Left = 1, Right = 2 };

// A swipe record: where the pointer is and which way it swiped this frame.
struct Swipe {
    engine::Vector3 mousePosition{0.f};
    engine::Vector2 touchPosition{0.f};
    float swipeResistanceX = 50.f;
    SwipeDirection Direction = SwipeDirection::None;

    // True when every bit of dir is set in Direction.
    bool IsSwiping(SwipeDirection dir) const {
        auto bits = static_cast<int32_t>(dir);
        return (static_cast<int32_t>(Direction) & bits) == bits;
    }
    // Each frame starts without a swipe.
    void Update() { Direction = SwipeDirection::None; }
};

}  // namespace game
