/*
 * Compares the press and release positions of a pointer and raises one event for a long enough
 * sideways move. Vertical movement plays no part.
 */
#include "game/frontend/ui_swipe.h"

#include <cmath>
#include <cstdint>

#include "engine/ui/pointer_event_data.h"

namespace game {

void UISwipe::Reflect(engine::Reflection<UISwipe>& r) {
    r.Field("startPosition", &UISwipe::startPosition).Field("swipeResistanceX", &UISwipe::swipeResistanceX);
}

void UISwipe::HorizontalAction() {
    if (Direction == SwipeDirection::Left) onSwipeLeft.Invoke();
    else if (Direction == SwipeDirection::Right) onSwipeRight.Invoke();
    // Cleared after the event, so listeners can still ask IsSwiping while it runs, and the next
    // swipe starts without old bits.
    Direction = SwipeDirection::None;
}

bool UISwipe::IsSwiping(SwipeDirection dir) const {
    const auto bits = static_cast<int32_t>(dir);
    return (static_cast<int32_t>(Direction) & bits) == bits;
}

void UISwipe::OnPointerDown(engine::PointerEventData& e) { startPosition = e.position; }

void UISwipe::OnPointerUp(engine::PointerEventData& e) {
    const float d = startPosition.x - e.position.x;
    // Exactly the threshold does not count. With 50, a press at x 300 and release at 200 gives
    // 100, a left swipe.
    if (std::abs(d) <= swipeResistanceX) return;
    // The finger moved left when the release lies left of the press.
    const SwipeDirection swiped = d >= 0.f ? SwipeDirection::Left : SwipeDirection::Right;
    Direction = static_cast<SwipeDirection>(static_cast<int32_t>(Direction) | static_cast<int32_t>(swiped));
    HorizontalAction();
}

ENGINE_REGISTER_COMPONENT(UISwipe);

}  // namespace game
