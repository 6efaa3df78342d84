/*
 * Declares a control whose value and handle size are set separately: SetValue and
 * SetValueWithoutNotify differ only in raising the event, and SetSize never raises it.
 */
#pragma once
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A handle of a given size sliding along a track; value 0 at the start, 1 at the end.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Counts the positions including both ends, so 3 allows 0, 0.5 and 1.
    int numberOfSteps = 0;  // 0: continuous
    UIEvent<float> onValueChanged;

    static void Reflect(Reflection<Scrollbar>& r);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float value);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnComponentAwake() override;

private:
    void Set(float value, bool sendCallback);
    float Stepped(float value) const;
    void UpdateVisuals();
    int axis() const;
    bool reversed() const;

    // Kept clamped and snapped by Set; a value loaded through reflection is corrected in
    // OnComponentAwake.
    float value_ = 0.f;
    float size_ = 0.2f;
    // Value when the drag began, the base to which OnDrag adds the whole movement.
    float dragStartValue_ = 0.f;
};

}  // namespace engine
