#pragma once
#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Moves its content under a viewport by dragging, the wheel or linked scroll bars.
class ScrollRect : public Behaviour, public IDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 1.f;
    UIEvent<Vector2> onValueChanged;

    static void Reflect(Reflection<ScrollRect>& r);

    // Linked bars show the view's share and position, and move the content when dragged.
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    // 0 at the left/bottom end of the content, 1 at the right/top.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    void OnDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    Rect ViewRect() const;
    void MoveContent(Vector2 worldDelta);
    void ClampContent();
    void Changed();
    void UpdateBars();
    void SetAxis(int axis, float value);
    void Link(int axis, bool on);

    Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
    int tokens_[2] = {0, 0};
    bool syncing_ = false;
};

}  // namespace engine
