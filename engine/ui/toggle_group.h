#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on, and exactly one unless switching off is allowed.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    static void Reflect(Reflection<ToggleGroup>& r);

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // The toggle turned on: every other one goes off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
