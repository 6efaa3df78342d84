/*
 * Ties the popup's side effects to its visibility: OnEnable and OnDisable are a pair that adds and
 * removes the back-button entry, hides and restores the touch-look area, and settles the time
 * scale on the way out. Closing hides the object and leaves that cleanup to OnDisable.
 * ToggleButton holds a state and mirrors it in two sprites, and ToggleFPS passes that state on to
 * the frame counter.
 */
#include "game/frontend/settings_manager.h"

#include "engine/core/time.h"
#include "game/core/back_button.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/named_members.h"
#include "game/level/frame_rate_display.h"
#include "game/level/launch_controller.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

void Show(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}
}  // namespace

void SettingsManager::ToggleButton::Reflect(engine::Reflection<ToggleButton>& r) {
    r.Field("on", &ToggleButton::on)
        .Field("left", &ToggleButton::left)
        .Field("right", &ToggleButton::right)
        .Field("onSprite", &ToggleButton::onSprite)
        .Field("offSprite", &ToggleButton::offSprite);
}

void SettingsManager::ToggleButton::TurnOn(bool value) {
    on = value;
    // The two images get opposite sprites, so one side shows onSprite in either state.
    Show(left, on ? onSprite : offSprite);
    Show(right, on ? offSprite : onSprite);
}

void SettingsManager::Reflect(engine::Reflection<SettingsManager>& r) {
    r.Field("m_RateUsClicked", &SettingsManager::m_RateUsClicked)
        .Field("m_CameraMoveTouch", &SettingsManager::m_CameraMoveTouch)
        .Field("MyPauseCanvas", &SettingsManager::MyPauseCanvas)
        .Field("toggleButton", &SettingsManager::toggleButton)
        .Method("CloseButtonClicked", &SettingsManager::CloseButtonClicked)
        .Method("RemovePopup", &SettingsManager::RemovePopup)
        .Method("RateUsClicked", &SettingsManager::RateUsClicked)
        .Method("ToggleFPS", &SettingsManager::ToggleFPS);
}

void SettingsManager::CloseButtonClicked() {
    gameObject()->SetActive(false);
    if (SceneManagement::IsLevel()) SetActive(MyPauseCanvas, true);
}

void SettingsManager::ToggleFPS() {
    auto* launch = Locator::Get<LaunchController>();
    auto* display = launch ? launch->GetComponent<FrameRateDisplay>() : nullptr;
    // Leaving before Press keeps the switch from flipping when there is no counter to follow it.
    if (!display) return;
    toggleButton.Press();
    display->SetEnabled(toggleButton.on);
}

// The interstitial request shows nothing by itself; the publisher's layer may be missing altogether.
void SettingsManager::OnEnable() {
    if (engine::Behaviour* sdk = NamedMembers::Service("TovixSdk"))
        engine::TypeRegistry::Call(*sdk, "ShowInterstitial", {});
    BackButton::AddPopup(this);
    // Cleared at each opening, so a rate click from an earlier one doesn't stop OnDisable from
    // restoring the time.
    m_RateUsClicked = false;
    SetActive(m_CameraMoveTouch, false);
}

// The switch starts off whatever value was loaded into its on field; the frame counter itself
// isn't touched here.
void SettingsManager::Start() { toggleButton.Initialize(); }

// Opened from the menu with the game paused, the popup gives the time back, unless the rate prompt took over.
void SettingsManager::OnDisable() {
    BackButton::RemovePopup(this);
    // Only a full stop in the menu is undone: a scale such as 0.5, or a pause inside a level,
    // stays as it is.
    if (SceneManagement::Index() == SceneManagement::MenuIndex() && engine::Time::timeScale() == 0.f &&
        !m_RateUsClicked)
        engine::Time::SetTimeScale(1.f);
    SetActive(m_CameraMoveTouch, true);
}

ENGINE_REGISTER_COMPONENT(SettingsManager);

}  // namespace game
