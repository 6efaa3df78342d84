#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event.h"

namespace engine {

// An on/off control; in a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark, shown while on
    UIEvent<bool> onValueChanged;

    static void Reflect(Reflection<Toggle>& r);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false, true); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

    // Engine-internal: byUser false when the group turns this one off for another.
    void Set(bool value, bool sendCallback, bool byUser);

protected:
    void OnComponentAwake() override;
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
