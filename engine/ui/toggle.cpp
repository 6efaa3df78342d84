/*
 * Switches a control on or off, shows its mark and keeps its group informed. Clicks and setters
 * meet in Set, which asks the group's rule first, then stores, shows and notifies.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Reflect(Reflection<Toggle>& r) {
    r.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}
ENGINE_REGISTER_COMPONENT(Toggle);

void Toggle::OnComponentAwake() {
    Selectable::OnComponentAwake();
    ShowGraphic();
}

void Toggle::OnComponentEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // A toggle that starts on turns off the others already registered, so the last one enabled
        // wins.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnComponentDisable() {
    Selectable::OnComponentDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
}

// The last on toggle of a group that may not switch off stays on.
void Toggle::Set(bool value, bool sendCallback, bool byUser) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // Only user changes are refused; the group passes byUser false, so it can still turn this one
    // off for another.
    if (grouped && byUser && !value && !g->allowSwitchOff) return;
    isOn_ = value;
    ShowGraphic();
    // The state is stored first, and the others switch off and notify before this one's own event.
    if (grouped && value) g->NotifyToggleOn(this, sendCallback);
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
