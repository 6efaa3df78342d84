/*
 * Reads the saved control settings once at the start and enables or disables the rig's component
 * to match, which in turn shows or hides the controls through its own enable and disable hooks.
 */
#include "game/level/toggle_controls.h"

#include "engine/gui/gui.h"
#include "engine/services/player_prefs.h"
#include "game/level/touch_controls.h"

namespace game {

void toggleControls::Reflect(engine::Reflection<toggleControls>& r) {
    r.Field("myController", &toggleControls::myController)
        .Field("cfController", &toggleControls::cfController)
        .Field("touchControl", &toggleControls::touchControl)
        .Field("mobileDevice", &toggleControls::mobileDevice);
}

void toggleControls::Start() {
    mobileDevice = engine::PlayerPrefs::GetInt("MobileDevice");
    // Replaces any rig reference set through reflection with the object found by name.
    cfController = engine::Ref<engine::GameObject>(engine::GameObject::Find(kRig));
    // Without the rig, "touch" is not read and touchControl keeps its earlier value.
    if (!cfController) return;
    myController = engine::Ref<TouchControls>(cfController->GetComponent<TouchControls>());
    touchControl = engine::PlayerPrefs::GetInt("touch");
    if (myController) myController->SetEnabled(touchControl != 0);
}

void toggleControls::OnGUI() {
    engine::GUI::SetDepth(2);
    // Zero alpha makes the GUI backgrounds fully transparent.
    engine::GUI::SetBackgroundColor(engine::Color(0.f, 0.f, 0.f, 0.f));
}

ENGINE_REGISTER_COMPONENT(toggleControls);

}  // namespace game
