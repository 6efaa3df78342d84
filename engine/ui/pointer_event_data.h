#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

// One pointer (the mouse, or a finger) as the event system tracks it between frames.
struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, otherwise the finger id
    Vector2 position{0.f};
    Vector2 delta{0.f};
    Vector2 pressPosition{0.f};
    Vector2 scrollDelta{0.f};
    Ref<GameObject> pointerCurrentRaycast;  // the topmost graphic's object under the pointer
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;  // gets the up and the click
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace engine
