#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// The look pad of the in-game canvas. It tracks the finger that went down on it (the second one when two
// or more are down) and the drag since; touch look itself reaches the player through the virtual axes.
class UIMovementTouch : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    static void Reflect(engine::Reflection<UIMovementTouch>&) {}

    int touchIndex() const { return touchIndex_; }
    engine::Vector2 pressPosition() const { return pressPosition_; }
    float GetLookX() const { return drag_.x; }
    float GetLookY() const { return drag_.y; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    int touchIndex_ = 0;
    engine::Vector2 pressPosition_{0.f};
    engine::Vector2 drag_{0.f};
};

}  // namespace game
