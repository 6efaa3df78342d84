/*
 * Keeps the list of enabled toggles in a group and turns the others off when one turns on. Toggles
 * register themselves and report through NotifyToggleOn, and the group answers through
 * Toggle::Set.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Reflect(Reflection<ToggleGroup>& r) {
    r.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}
ENGINE_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    UnregisterToggle(toggle);
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, since callbacks may register or unregister toggles during the loop.
    auto others = toggles_;
    for (auto& t : others)
        if (t && t.get() != toggle) t->Set(false, sendCallback, false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff;
    // Set refuses a user switch-off while this is false, so it is raised for the loop and restored
    // after.
    allowSwitchOff = true;
    auto all = toggles_;
    for (auto& t : all)
        if (t) t->Set(false, sendCallback, true);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    // Otherwise the first active toggle in registration order is turned on, with its event.
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (auto& t : toggles_)
        if (t && t->isActiveAndEnabled()) {
            t->SetIsOn(true);
            return;
        }
}

}  // namespace engine
