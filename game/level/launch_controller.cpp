/*
 * Keeps one controller alive across scene loads and publishes its settings as preferences. The
 * first Awake claims the surviving reference, registers with the locator and opts out of scene
 * unloading; a later copy ends in its own Awake. Start then writes the preferences, and Update
 * drives the back key.
 */
#include "game/level/launch_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
#include "game/core/back_button.h"
#include "game/core/locator.h"

namespace game {

namespace {
engine::Ref<LaunchController>& Surviving() {
    static engine::Ref<LaunchController> instance;
    return instance;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { Surviving().reset(); });
}  // namespace

LaunchController* LaunchController::Instance() { return Surviving().get(); }

std::string LaunchController::Email() const {
    const auto index = static_cast<size_t>(studio_);
    // The cast turns a negative studio value into a huge index, so it fails this test just as one
    // past the list does and gets the first address; an empty list gives an empty string.
    if (index < emails.size()) return emails[index];
    return emails.empty() ? std::string() : emails.front();
}

void LaunchController::GooglePlayLogIn() {
    // The social service is not connected yet; signing in is skipped and the game runs without it.
}

void LaunchController::Reflect(engine::Reflection<LaunchController>& r) {
    r.Field("_autoWatchTime", &LaunchController::autoWatchTime_)
        .Field("_studio", &LaunchController::studio_)
        .Field("OvantPro", &LaunchController::OvantPro)
        .Field("desktop", &LaunchController::desktop)
        .Field("_levels", &LaunchController::levels_)
        .Field("emails", &LaunchController::emails)
        .Method("GooglePlayLogIn", &LaunchController::GooglePlayLogIn)
        .Method("GooglePlayLogout", &LaunchController::GooglePlayLogout);
}

void LaunchController::Awake() {
    if (Instance()) {
        // At once, so the copy's own registration and per-frame work never happen.
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    GooglePlayLogIn();
    // Set only after the check above, which would otherwise find this very object and destroy it.
    Surviving() = engine::Ref<LaunchController>(this);
    Locator::Add(this, false);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void LaunchController::Start() {
    engine::PlayerPrefs::SetInt("OvantPro", OvantPro ? 1 : 0);
    // With desktop at its default of false this stores 1.
    engine::PlayerPrefs::SetInt("MobileDevice", desktop ? 0 : 1);
    engine::PlayerPrefs::Save();
}

void LaunchController::Update() { BackButton::Update(); }

ENGINE_REGISTER_COMPONENT(LaunchController);

}  // namespace game
