/*
 * Records the latest press and drag on the pad: a press stores finger index 1 or 0, each drag
 * event replaces the delta, release zeroes it.
 */
#include "game/player/ui_movement_touch.h"

#include "engine/input/input.h"

namespace game {

void UIMovementTouch::OnPointerDown(engine::PointerEventData& e) {
    touchIndex_ = engine::Input::touchCount() >= 2 ? 1 : 0;
    pressPosition_ = e.position;
}

void UIMovementTouch::OnDrag(engine::PointerEventData& e) { drag_ = e.delta; }

void UIMovementTouch::OnPointerUp(engine::PointerEventData&) { drag_ = engine::Vector2(0.f); }

ENGINE_REGISTER_COMPONENT(UIMovementTouch);

}  // namespace game
