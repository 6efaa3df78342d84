/*
 * Declares a control that stores its value in the units of minValue and maxValue and derives the 0
 * to 1 fraction from it when needed.
 */
#pragma once
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value between min and max set by pressing or dragging along it; the fill and handle follow the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Plain fields: changing an end neither constrains the current value again nor moves the
    // visuals until a later Set changes the value.
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    static void Reflect(Reflection<Slider>& r);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Fraction of the way from minValue to maxValue, before any reversal for the direction.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnComponentAwake() override;

private:
    void Set(float value, bool sendCallback);
    float Constrained(float value) const;
    void UpdateVisuals();
    void FollowPointer(Vector2 screenPoint);

    // Set through Set, or loaded by reflection and then constrained in OnComponentAwake.
    float value_ = 0.f;
};

}  // namespace engine
