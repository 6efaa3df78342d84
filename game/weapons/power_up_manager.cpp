/*
 * Runs the popup that offers a power-up in return for watching a video. Enabling it draws the
 * offer into powerupType, which stays there until the video's callback grants it. Declining closes
 * the popup, while accepting hides the earn panel and waits for the callback, which saves the flag
 * and shows the congratulations before the popup closes itself. Two day keys in the preferences
 * limit how often a day the offer appears.
 */
#include "game/weapons/power_up_manager.h"

#include "engine/services/player_prefs.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/publisher/internet_ping.h"
#include "game/publisher/tovix_sdk.h"

namespace game {

namespace {
constexpr float kCongratsSeconds = 10.f;

// Accepts a reference that is not set, so a popup may leave out some of its parts.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

void PowerUpManager::PanelEarn::Reflect(engine::Reflection<PanelEarn>& r) {
    r.Field("main", &PanelEarn::main)
        .Field("watchButton", &PanelEarn::watchButton)
        .Field("noThanksButton", &PanelEarn::noThanksButton)
        .Field("noInternet", &PanelEarn::noInternet);
}

void PowerUpManager::PanelEarn::SetActive(bool value, bool internet, const engine::Ref<engine::GameObject>& closeButton) {
    SetActive(value);
    if (!value) return;
    // The qualifier is needed because PanelEarn's own SetActive hides the free function of that
    // name.
    game::SetActive(watchButton, internet);
    game::SetActive(noThanksButton, internet);
    game::SetActive(noInternet, !internet);
    // Offline both choice buttons are hidden, so the close button has to be there as a way out.
    // With a connection its state is left as it was.
    if (!internet) game::SetActive(closeButton, true);
}

void PowerUpManager::PanelEarn::SetActive(bool value) { game::SetActive(main, value); }

void PowerUpManager::Reflect(engine::Reflection<PowerUpManager>& r) {
    // The names stand in the order of the Type values, which is how each one finds its number.
    r.Field("powerupType", &PowerUpManager::powerupType, {"bullet", "bulletRIP", "armor", "speed", "none"})
        .Field("title", &PowerUpManager::title)
        .Field("image", &PowerUpManager::image)
        .Field("spriteSprint", &PowerUpManager::spriteSprint)
        .Field("spriteSpecialBullet", &PowerUpManager::spriteSpecialBullet)
        .Field("spriteDoubleDamage", &PowerUpManager::spriteDoubleDamage)
        .Field("spriteBodyArmor", &PowerUpManager::spriteBodyArmor)
        .Field("panelCongratulations", &PowerUpManager::panelCongratulations)
        .Field("closeButton", &PowerUpManager::closeButton)
        .Field("panelEarn", &PowerUpManager::panelEarn)
        .Method("NoThanks", &PowerUpManager::NoThanks)
        .Method("EarnPowerUp", &PowerUpManager::EarnPowerUp)
        .Method("watchvideoresult", &PowerUpManager::watchvideoresult)
        .Method("RemovePopup", &PowerUpManager::RemovePopup);
}

void PowerUpManager::Awake() {
    // Kept before OnEnable can replace the text with the last chance wording, so a later day can
    // show the original title again.
    if (title) ownTitle_ = title->text;
}

void PowerUpManager::OnEnable() {
    BackButton::AddPopup(this);
    // Loaded before the draw, because ChoosePowerUp leaves out the types whose flags are set.
    PowerUp::Load();
    if (title) title->text = PowerUp::IsToday(PowerUp::kLastPowerUpDay) ? kLastChance : ownTitle_;
    panelEarn.SetActive(true, InternetPing::Available(), closeButton);
    SetActive(panelCongratulations, false);
    powerupType = PowerUp::ChoosePowerUp(false);
    // Nothing is left to offer: either all four are owned or both day keys already hold today.
    if (powerupType == PowerUp::Type::none) {
        gameObject()->SetActive(false);
        return;
    }
    if (image) image->sprite = SpriteOf(powerupType);
}

// Pairs with the AddPopup in OnEnable, so a closed popup no longer takes part in back button
// handling.
void PowerUpManager::OnDisable() { BackButton::RemovePopup(this); }

std::shared_ptr<engine::Sprite> PowerUpManager::SpriteOf(PowerUp::Type type) const {
    switch (type) {
        case PowerUp::Type::bullet: return spriteSpecialBullet;
        case PowerUp::Type::bulletRIP: return spriteDoubleDamage;
        case PowerUp::Type::armor: return spriteBodyArmor;
        case PowerUp::Type::speed: return spriteSprint;
        case PowerUp::Type::none: break;
    }
    // Reached for none, which has no picture; OnEnable closes the popup before it would ask for
    // one.
    return nullptr;
}

// A first decline leaves the day's last chance; declining that ends the day's offers.
void PowerUpManager::NoThanks() {
    // The order of the two keys carries the meaning: the first alone makes the next opening show
    // the last chance title, and both together make ChoosePowerUp return none.
    if (!PowerUp::IsToday(PowerUp::kLastPowerUpDay)) PowerUp::WriteToday(PowerUp::kLastPowerUpDay);
    else if (!PowerUp::IsToday(PowerUp::kLastChanceDay)) PowerUp::WriteToday(PowerUp::kLastChanceDay);
    gameObject()->SetActive(false);
}

// Asking uses up both of the day's offers, whether or not the video is watched.
void PowerUpManager::EarnPowerUp() {
    TovixSdk::PlayVideo([self = engine::Ref<PowerUpManager>(this)] { self->watchvideoresult(); }, this);
    PowerUp::WriteToday(PowerUp::kLastPowerUpDay);
    PowerUp::WriteToday(PowerUp::kLastChanceDay);
    panelEarn.SetActive(false);
    // With the earn panel gone, this lets the player leave while the result is still to come.
    SetActive(closeButton, true);
}

// Granted even when the popup was closed meanwhile; the congratulations only show on an open popup.
void PowerUpManager::watchvideoresult() {
    // The type drawn in OnEnable decides the flag; none has no flag, and then nothing is granted
    // or saved.
    int* flag = PowerUp::Flag(powerupType);
    if (!flag) return;
    *flag = 1;
    // Saved before the check for an open popup, so closing it early does not lose the power-up.
    PowerUp::Save();
    if (!gameObject()->activeInHierarchy()) return;
    SetActive(panelCongratulations, true);
    StartRoutine("CloseAfterCongratulations", CloseAfterCongratulations());
}

engine::Routine PowerUpManager::CloseAfterCongratulations() {
    co_await engine::WaitForSeconds{kCongratsSeconds};
    // In the scene with index 0 the popup leads on into the first level; elsewhere it just closes.
    // Deactivating comes last because this routine belongs to the object being switched off.
    if (SceneManagement::Index() == 0) UIManager::LoadScene(scenes::kLevel1);
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(PowerUpManager);

}  // namespace game
