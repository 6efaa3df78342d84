/*
 * Runs the save-me panel from the moment its object is enabled until the offer is declined or the
 * panel is closed. OnEnable registers the popup, resets the two objects it shows and calls Open,
 * which hides the touch controls, stores the death and starts the Close countdown; then it stops
 * game time, which is why Close measures real time. A decline by key or by countdown goes through
 * RemovePopup to SaveLifeScript, and OnDisable undoes the hiding and the registration.
 */
#include "game/level/ui_save_me.h"

#include "engine/core/time.h"
#include "engine/services/player_prefs.h"
#include "game/core/back_button.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/launch_controller.h"
#include "game/player/save_life_script.h"

namespace game {

void UISaveMe::Reflect(engine::Reflection<UISaveMe>& r) {
    r.Field("continueButton", &UISaveMe::continueButton)
        .Field("noConnection", &UISaveMe::noConnection)
        .Field("selfDestructLabel", &UISaveMe::selfDestructLabel)
        .Method("Open", &UISaveMe::Open)
        .Method("RemovePopup", &UISaveMe::RemovePopup);
}

void UISaveMe::Awake() {
    saveLife = GetComponent<SaveLifeScript>();
    UI = Locator::Get<UIManager>();
    if (UI) touchController = UI->m_GamePlayButtons;
}

void UISaveMe::OnEnable() {
    BackButton::AddPopup(this);
    if (continueButton) continueButton->SetActive(true);
    if (noConnection) noConnection->SetActive(false);
    Open();
    engine::Time::SetTimeScale(0.f);
}

void UISaveMe::OnDisable() {
    if (touchWasShown_) ShowTouch(true);
    BackButton::RemovePopup(this);
}

void UISaveMe::Open() {
    // Read before the hiding below, so that OnDisable brings the controls back only if they were
    // showing when the panel opened.
    touchWasShown_ = touchController && touchController->activeSelf();
    ShowTouch(false);
    deaths = engine::PlayerPrefs::GetInt("Deaths") + 1;
    if (DynamicDifficultyManager* difficulty = DynamicDifficultyManager::Instance()) difficulty->IncrementDeath();
    engine::PlayerPrefs::SetInt("Deaths", deaths);
    engine::PlayerPrefs::Save();
    StartRoutine("Close", Close());
}

void UISaveMe::RemovePopup() {
    if (saveLife) saveLife->DontSave();
}

void UISaveMe::ShowTouch(bool value) {
    if (touchController) touchController->SetActive(value);
}

// The label counts T down to 0 once a second of real time; a second after 0 the panel declines. Time spent
// waiting for a video's answer does not count.
engine::Routine UISaveMe::Close() {
    // Starting at -1 makes the first pass show the full time. With closeAt 15 the label reads 15
    // at once and 0 on the sixteenth pass, and the decline follows one second later, after 16
    // seconds in all.
    closeSeconds = -1;
    const LaunchController* launch = LaunchController::Instance();
    const int closeAt = launch ? launch->autoWatchTime() : kDefaultCloseSeconds;
    while (closeSeconds < closeAt) {
        ++closeSeconds;
        if (selfDestructLabel)
            selfDestructLabel->text =
                "This message will self-destruct in " + std::to_string(closeAt - closeSeconds) + " Seconds";
        float last = engine::Time::realtimeSinceStartup();
        for (float end = last + 1.f; last < end;) {
            co_await engine::NextFrame{};
            const float now = engine::Time::realtimeSinceStartup();
            // The end moves along with the clock while an answer is pending, so the rest of the
            // second is kept: with 0.4 s left, a 30 s video still leaves 0.4 s afterwards.
            if (saveLife && saveLife->VideoPending()) end += now - last;
            last = now;
        }
    }
    RemovePopup();
}

ENGINE_REGISTER_COMPONENT(UISaveMe);

}  // namespace game
