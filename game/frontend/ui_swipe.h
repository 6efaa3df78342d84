#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_handlers.h"
#include "game/player/swipe.h"

namespace game {

// Turns a press and release on its screen area into a left or right swipe.
class UISwipe : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vector2 startPosition{0.f};
    // Pixels a release must lie beyond the press, sideways, to count.
    float swipeResistanceX = 50.f;
    engine::Event<> onSwipeLeft;
    engine::Event<> onSwipeRight;
    SwipeDirection Direction = SwipeDirection::None;

    static void Reflect(engine::Reflection<UISwipe>& r);

    // Raises the event of the one direction swiped, then forgets it.
    void HorizontalAction();
    // Every bit of dir is set.
    bool IsSwiping(SwipeDirection dir) const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace game
