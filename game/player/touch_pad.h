#pragma once
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class VirtualAxis;
}

namespace game {

// The on-screen look area: a finger dragged over it feeds its movement this frame, times sensitivity,
// to two virtual axes ("Mouse X" and "Mouse Y" by default), so touch look reads like the mouse.
class TouchPad : public engine::Behaviour, public engine::IDragHandler, public engine::IPointerUpHandler {
public:
    std::string horizontalAxisName = "Mouse X";
    std::string verticalAxisName = "Mouse Y";
    float sensitivity = 0.1f;

    static void Reflect(engine::Reflection<TouchPad>& r);

    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    // After the pointer events of the frame, so a still finger reads 0.
    void LateUpdate() override;

private:
    std::shared_ptr<engine::VirtualAxis> horizontal_, vertical_;
    engine::Vector2 moved_{0.f};
};

}  // namespace game
