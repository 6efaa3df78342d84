/*
 * Offers cubes for a video and returns the player to a refreshed shop. The button handlers are
 * added on enable and removed on disable, and the screen is looked up again at each use. ShowAd
 * hands the request to the screen's PlayCubeVideo, which calls watchvideo if the popup still
 * exists, and watchvideo ends through Close.
 */
#include "game/frontend/ui_weapon_upgrade_popup.h"

#include "engine/core/game_object.h"
#include "game/core/finder.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_weapon_upgrade_screen.h"
#include "game/frontend/weapon_world_space_page.h"
#include "game/level/block_currency.h"

namespace game {

namespace {
UIWeaponUpgradeScreen* Screen() { return Finder::Get<UIWeaponUpgradeScreen>(); }
}  // namespace

void UIWeaponUpgradePopup::Reflect(engine::Reflection<UIWeaponUpgradePopup>& r) {
    r.Field("closeButton", &UIWeaponUpgradePopup::closeButton)
        .Field("wacthVideosButton", &UIWeaponUpgradePopup::wacthVideosButton)
        .Field("currencyAnimator", &UIWeaponUpgradePopup::currencyAnimator)
        .Method("Close", &UIWeaponUpgradePopup::Close)
        .Method("ShowAd", &UIWeaponUpgradePopup::ShowAd)
        .Method("watchvideo", &UIWeaponUpgradePopup::watchvideo);
}

void UIWeaponUpgradePopup::OnEnable() {
    if (closeButton) closeToken_ = closeButton->up.Add([this] { Close(); });
    if (wacthVideosButton) videoToken_ = wacthVideosButton->up.Add([this] { ShowAd(); });
}

void UIWeaponUpgradePopup::OnDisable() {
    // The tokens from OnEnable remove these same handlers, so enabling again does not make one
    // press act twice.
    if (closeButton) closeButton->up.Remove(closeToken_);
    if (wacthVideosButton) wacthVideosButton->up.Remove(videoToken_);
}

void UIWeaponUpgradePopup::Close() {
    gameObject()->SetActive(false);
    UIWeaponUpgradeScreen* screen = Screen();
    if (screen && screen->page) screen->UpdateSelectedWeapon(screen->page->Selected());
}

void UIWeaponUpgradePopup::ShowAd() {
    UIWeaponUpgradeScreen* screen = Screen();
    if (!screen) return;
    // If the popup is gone when the reward comes, PlayCubeVideo adds this amount itself and
    // watchvideo does not run.
    UIWeaponUpgradeScreen::PlayCubeVideo(this, screen->RewardedCubes(), [this] { watchvideo(); });
}

void UIWeaponUpgradePopup::watchvideo() {
    UIWeaponUpgradeScreen::SendAnalytics("WeaponUpgradesFreeCubesPopUp");
    UIWeaponUpgradeScreen* screen = Screen();
    if (screen) {
        // Cubes are added before Close, whose refresh compares the balance with the upgrade
        // prices.
        BlockCurrency::Add(screen->RewardedCubes());
        screen->UpdateBlockCurrencyText();
    }
    Close();
    if (currencyAnimator) currencyAnimator->SetTrigger("Play");
}

ENGINE_REGISTER_COMPONENT(UIWeaponUpgradePopup);

}  // namespace game
