/*
 * Runs the weapon shop around two pieces of shared state, the weapon selected on the page and the
 * cube balance. Button presses, slot switches and page selections arrive through handlers added in
 * OnEnable and removed in OnDisable. A purchase checks the balance, records the unlock, takes the
 * cubes and then calls UpdateSelectedWeapon, which redraws the name, price, slots and bars. Cubes
 * from a video or the debug button end in the same refresh. When the balance is too small, the
 * popup opens instead.
 */
#include "game/frontend/ui_weapon_upgrade_screen.h"

#include <array>
#include <regex>

#include "engine/core/game_object.h"
#include "game/core/data.h"
#include "game/core/finder.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_manager.h"
#include "game/frontend/ui_menu.h"
#include "game/frontend/ui_upgrade_slot.h"
#include "game/frontend/ui_upgrade_slot_manager.h"
#include "game/frontend/ui_weapon.h"
#include "game/frontend/ui_weapon_upgrade_popup.h"
#include "game/frontend/weapon_world_space_page.h"
#include "game/level/block_currency.h"
#include "game/level/i_level_analytics.h"
#include "game/publisher/tovix_sdk.h"
#include "game/weapons/player_weapon_settings.h"
#include "game/weapons/weapon_stats.h"

namespace game {

namespace {
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

constexpr const char* kPlay = "Play";
constexpr int kDebugCubes = 100;

// "GrenadeLauncher" reads "Grenade Launcher".
std::string SpacedName(WeaponID id) {
    // Static, so the pattern is compiled once. A space goes in only where a lowercase letter meets
    // a capital, so a run of capitals stays joined.
    static const std::regex kWordStart("([a-z])([A-Z])");
    return std::regex_replace(ToString(id), kWordStart, "$1 $2");
}

// The values the weapon's own template starts from; zero when it sets none.
WeaponValues BaseValues(const WeaponStats& stats) {
    WeaponValues values;
    std::optional<engine::Json> fields = stats.weapon().RootFields("Weapon");
    if (!fields || !fields->contains("_values")) return values;
    engine::FieldCodec<WeaponValues>::Read(fields->at("_values"), values, engine::NoReferences());
    return values;
}

void Show(const engine::Ref<UIButton>& button, bool value) {
    if (button) button->gameObject()->SetActive(value);
}

void Play(const engine::Ref<engine::Animator>& animator) {
    if (animator) animator->SetTrigger(kPlay);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Damage, fire rate and range, each to its bar where the screen has it.
template <class Write>
void EachBar(const std::vector<engine::Ref<engine::Slider>>& bars, const std::array<float, 3>& values, Write write) {
    // Stops at the shorter list, so a screen with two bars shows damage and fire rate only.
    for (size_t i = 0; i < bars.size() && i < values.size(); ++i)
        if (bars[i]) write(*bars[i], values[i]);
}
}  // namespace

void UIWeaponUpgradeScreen::Reflect(engine::Reflection<UIWeaponUpgradeScreen>& r) {
    r.Field("rewardedCubes", &UIWeaponUpgradeScreen::rewardedCubes)
        .Field("weaponName", &UIWeaponUpgradeScreen::weaponName)
        .Field("UICurrency", &UIWeaponUpgradeScreen::UICurrency)
        .Field("UIWeaponCost", &UIWeaponUpgradeScreen::UIWeaponCost)
        .Field("closeButton", &UIWeaponUpgradeScreen::closeButton)
        .Field("freeCubesButton", &UIWeaponUpgradeScreen::freeCubesButton)
        .Field("buyWeaponButton", &UIWeaponUpgradeScreen::buyWeaponButton)
        .Field("plusButton", &UIWeaponUpgradeScreen::plusButton)
        .Field("magicButton", &UIWeaponUpgradeScreen::magicButton)
        .Field("upgradeSlotManager", &UIWeaponUpgradeScreen::upgradeSlotManager)
        .Field("page", &UIWeaponUpgradeScreen::page)
        .Field("buyWeaponAnimator", &UIWeaponUpgradeScreen::buyWeaponAnimator)
        .Field("currencyAnimator", &UIWeaponUpgradeScreen::currencyAnimator)
        .Field("maxValues", &UIWeaponUpgradeScreen::maxValues)
        .Field("toggleUpgrade", &UIWeaponUpgradeScreen::toggleUpgrade)
        .Field("statsSlider", &UIWeaponUpgradeScreen::statsSlider)
        .Method("BuyWeapon", &UIWeaponUpgradeScreen::BuyWeapon)
        .Method("UpdateBlockCurrencyText", &UIWeaponUpgradeScreen::UpdateBlockCurrencyText)
        .Method("UpdateFreeCubesButton", &UIWeaponUpgradeScreen::UpdateFreeCubesButton)
        .Method("OpenPopup", &UIWeaponUpgradeScreen::OpenPopup)
        .Method("FreeCubesAd", &UIWeaponUpgradeScreen::FreeCubesAd)
        .Method("PlusButtonAd", &UIWeaponUpgradeScreen::PlusButtonAd)
        .Method("WatchVideoResult", &UIWeaponUpgradeScreen::WatchVideoResult)
        .Method("AddCubes", &UIWeaponUpgradeScreen::AddCubes)
        .Method("RemoveCubes", &UIWeaponUpgradeScreen::RemoveCubes)
        .Method("Close", &UIWeaponUpgradeScreen::Close);
}

void UIWeaponUpgradeScreen::Awake() {
    Locator::Add(this);
    if (!kDebugBuild) Show(magicButton, false);
}

void UIWeaponUpgradeScreen::OnEnable() {
    SendAnalytics("EnterWeaponUpgradeSystem");
    UpdateBlockCurrencyText();
    Subscribe();
    const std::array<float, 3> maxima = {static_cast<float>(maxValues.damage), maxValues.fireRate, maxValues.range};
    EachBar(statsSlider, maxima, [](engine::Slider& bar, float max) { bar.maxValue = max; });
    UpdateFreeCubesButton();
}

void UIWeaponUpgradeScreen::OnDisable() {
    for (const auto& [button, token] : buttonTokens_)
        if (button) button->up.Remove(token);
    for (const auto& [slot, token] : slotTokens_)
        if (slot) slot->onToggle.Remove(token);
    if (page) page->onWeaponSelected.Remove(pageToken_);
    buttonTokens_.clear();
    slotTokens_.clear();
}

void UIWeaponUpgradeScreen::Subscribe() {
    // Expects no handlers from an earlier enable: a second call without OnDisable would add each
    // one again, so one press would act twice, and would overwrite the first page token.
    const std::pair<engine::Ref<UIButton>, std::function<void()>> buttons[] = {
        {buyWeaponButton, [this] { BuyWeapon(); }},
        {closeButton, [this] { Close(); }},
        {freeCubesButton, [this] { FreeCubesAd(); }},
        {magicButton, [this] { AddCubes(); }},
    };
    for (const auto& [button, call] : buttons)
        if (button) buttonTokens_.emplace_back(button, button->up.Add(call));
    for (const auto& slot : toggleUpgrade)
        if (slot) slotTokens_.emplace_back(slot, slot->onToggle.Add([this](WeaponUpgrade::ID id, bool on) {
            ToggleUpgrade(id, on);
        }));
    if (page) pageToken_ = page->onWeaponSelected.Add([this](UIWeapon* selected) { OnWeaponSelected(selected); });
}

UIWeapon* UIWeaponUpgradeScreen::Selected() const { return page ? page->Selected() : nullptr; }

void UIWeaponUpgradeScreen::BuyWeapon() {
    UIWeapon* selected = Selected();
    // An owned weapon ends here, so a repeated press does not charge twice.
    if (!selected || !selected->stats() || selected->unlocked) return;
    const WeaponStats& stats = *selected->stats();
    // A balance equal to the cost is enough: with 200 cubes a weapon for 200 is sold, with 199 the
    // popup opens.
    if (BlockCurrency::Balance() < stats.WeaponCost()) {
        OpenPopup();
        return;
    }
    selected->Set(true);
    // Taken before the refresh below, which decides from the remaining balance which upgrades can
    // be pressed.
    BlockCurrency::Remove(stats.WeaponCost());
    UpdateBlockCurrencyText();
    UpdateSelectedWeapon(selected);
    // Prefers the id the settings give for this weapon and falls back on the carousel's id when
    // they have none.
    Data::LastWeapon(PlayerWeaponSettings::IdOf(stats.weapon()).value_or(selected->id));
    Play(buyWeaponAnimator);
    SendAnalytics("BuyWeaponWeaponUpgradeSystem");
}

// Expects an upgrade not yet bought on an unlocked weapon; ToggleUpgrade has checked both before
// calling.
void UIWeaponUpgradeScreen::BuyUpgrade(WeaponUpgrade::ID id, const WeaponStats& stats) {
    UIWeapon* selected = Selected();
    const WeaponUpgrade* upgrade = stats.GetUpgrade(id);
    if (!selected || !upgrade) return;
    if (BlockCurrency::Balance() < upgrade->Cost()) {
        OpenPopup();
        return;
    }
    // Unlocked and switched on together. The bars are computed from the attachments, so this comes
    // before SetSliders.
    selected->SetAttachment(id, true, true);
    SetSliders(stats);
    BlockCurrency::Remove(upgrade->Cost());
    UpdateBlockCurrencyText();
    ToggleUpdatePrice(id, selected->AttachmentManager());
    UpdateSelectedWeapon(selected);
    SendAnalytics("BuyUpgradeWeaponUpgradeSystem");
}

// Shared by the slot switches and the buy-upgrade button. The first attachment with the id
// decides: an unbought one goes to BuyUpgrade, where the on argument plays no part because buying
// also equips; a bought one is switched to on.
void UIWeaponUpgradeScreen::ToggleUpgrade(WeaponUpgrade::ID id, bool on) {
    UIWeapon* selected = Selected();
    if (!selected || !selected->stats() || !selected->unlocked) return;
    const WeaponAttachment* first = selected->AttachmentManager().GetFirst(id);
    if (!first) return;
    if (!first->unlocked) {
        BuyUpgrade(id, *selected->stats());
        return;
    }
    selected->SetAttachment(id, true, on);
    UpdateSelectedWeapon(selected);
}

// Call this after the selection, an unlock or the balance changes. The balance label is not part
// of it and needs UpdateBlockCurrencyText. A null weapon leaves the screen as it is, and one
// without stats gets an empty price and keeps the old bars.
void UIWeaponUpgradeScreen::UpdateSelectedWeapon(UIWeapon* selected) {
    if (!selected) return;
    Show(buyWeaponButton, !selected->unlocked);
    SetText(weaponName, SpacedName(selected->id));
    const WeaponStats* stats = selected->stats();
    ShowSlots(*selected, stats);
    // After ShowSlots, because the manager reads the bought flags and price labels that ShowSlots
    // has just written to the slots.
    if (upgradeSlotManager) upgradeSlotManager->CheckUnlockedSlots(*selected);
    SetText(UIWeaponCost, stats ? std::to_string(stats->WeaponCost()) : std::string());
    if (stats) SetSliders(*stats);
    UpdateFreeCubesButton();
}

// Every slot of an upgrade shows its price and attachment; it can be pressed on a bought weapon once the
// upgrade is bought or affordable.
void UIWeaponUpgradeScreen::ShowSlots(UIWeapon& selected, const WeaponStats* stats) {
    // The slots start disabled, so one that the previous weapon used and this one lacks cannot be
    // pressed.
    for (const auto& slot : toggleUpgrade)
        if (slot) slot->interactable(false);
    if (!stats) return;
    for (const WeaponUpgrade& upgrade : stats->Upgrade()) {
        // None is skipped because it is also a slot's default id and would match a slot that was
        // given no upgrade.
        UIUpgradeSlot* slot = upgrade.id == WeaponUpgrade::ID::None ? nullptr : GetToggleButton(upgrade.id);
        if (!slot) continue;
        slot->SetCost(upgrade.Cost());
        ToggleUpdatePrice(upgrade.id, selected.AttachmentManager());
        const WeaponAttachment* attach = selected.AttachmentManager().GetFirst(upgrade.id);
        if (!attach) continue;
        slot->Set(*attach);
        // With 100 cubes on an owned weapon, an unbought upgrade for 150 is disabled and one for
        // 100 enabled; a bought one stays enabled even at 0.
        slot->interactable(selected.unlocked && (attach->unlocked || BlockCurrency::Balance() >= upgrade.Cost()));
    }
}

void UIWeaponUpgradeScreen::UpdateBlockCurrencyText() { SetText(UICurrency, std::to_string(BlockCurrency::Balance())); }

void UIWeaponUpgradeScreen::UpdateFreeCubesButton() {
    const UIWeapon* selected = Selected();
    // True only for a locked weapon the player cannot afford: at cost 200, a balance of 150 shows
    // the button and 200 hides it.
    const bool short_ = selected && !selected->unlocked && selected->stats() &&
                        BlockCurrency::Balance() < selected->stats()->WeaponCost();
    Show(freeCubesButton, short_);
}

void UIWeaponUpgradeScreen::SetSliders(const WeaponStats& stats) {
    UIWeapon* selected = Selected();
    if (!selected) return;
    const WeaponValues values = stats.GetValues(BaseValues(stats), selected->AttachmentManager());
    // Fire rate is inverted, so a smaller value fills the bar further: 0.25 gives 0.75. The order
    // must match the maxima in OnEnable, since bars are matched by position.
    const std::array<float, 3> bars = {static_cast<float>(values.damage), 1.f - values.fireRate, values.range};
    EachBar(statsSlider, bars, [](engine::Slider& bar, float value) { bar.SetValue(value); });
}

void UIWeaponUpgradeScreen::ToggleUpdatePrice(WeaponUpgrade::ID type, WeaponAttachmentManager& attachManager) {
    UIUpgradeSlot* slot = GetToggleButton(type);
    if (!slot) return;
    const WeaponAttachment* first = attachManager.GetFirst(type);
    // Without an attachment there is nothing to sell, so the price is hidden just as it is once
    // bought.
    slot->SetActiveCostAndIcon(first && !first->unlocked);
}

UIUpgradeSlot* UIWeaponUpgradeScreen::GetToggleButton(WeaponUpgrade::ID type) const {
    for (const auto& slot : toggleUpgrade)
        if (slot && slot->id() == type) return slot.get();
    return nullptr;
}

void UIWeaponUpgradeScreen::OpenPopup() {
    if (auto* popup = Finder::Get<UIWeaponUpgradePopup>()) popup->gameObject()->SetActive(true);
    // The popup has its own video button. Closing it refreshes the screen, which shows this button
    // again if cubes are still short.
    Show(freeCubesButton, false);
}

void UIWeaponUpgradeScreen::FreeCubesAd() {
    // Sent at the press, so it counts requests; the popup sends its event only when the reward
    // arrives.
    SendAnalytics("WeaponUpgradesFreeCubes");
    PlayCubeVideo(this, rewardedCubes, [this] { WatchVideoResult(); });
}

void UIWeaponUpgradeScreen::PlusButtonAd() {
    SendAnalytics("WeaponUpgradesPlusButton");
    PlayCubeVideo(this, rewardedCubes, [this] { WatchVideoResult(); });
}

void UIWeaponUpgradeScreen::WatchVideoResult() {
    BlockCurrency::Add(rewardedCubes);
    RefreshAfterCubes();
    Play(currencyAnimator);
}

void UIWeaponUpgradeScreen::AddCubes() {
    BlockCurrency::Add(kDebugCubes);
    RefreshAfterCubes();
}

void UIWeaponUpgradeScreen::RemoveCubes() {
    BlockCurrency::Remove(kDebugCubes);
    RefreshAfterCubes();
}

void UIWeaponUpgradeScreen::RefreshAfterCubes() {
    UpdateBlockCurrencyText();
    UpdateFreeCubesButton();
    UpdateSelectedWeapon(Selected());
}

void UIWeaponUpgradeScreen::Close() {
    if (auto* ui = Locator::Get<UIManager>()) ui->gameObject()->SetActive(true);
    // The callback is static, so it does not depend on this screen when it runs.
    UIManager::LoadScene(scenes::kMenu, &UIWeaponUpgradeScreen::InternalClose);
}

void UIWeaponUpgradeScreen::InternalClose() {
    if (auto* menu = Locator::Get<UIMenu>()) menu->gameObject()->SetActive(true);
}

void UIWeaponUpgradeScreen::SendAnalytics(const std::string& name) {
    if (ILevelAnalytics* analytics = ILevelAnalytics::Find()) analytics->CustomEvent(name, {});
}

void UIWeaponUpgradeScreen::PlayCubeVideo(engine::Behaviour* requester, int cubes, std::function<void()> granted) {
    // The reference is tested when the reward comes, not now. It guards granted, which holds a
    // bare pointer to the requester. Exactly one branch runs, so granted must add the cubes
    // itself.
    TovixSdk::PlayVideo([alive = engine::Ref<engine::Behaviour>(requester), cubes, granted = std::move(granted)] {
        if (alive) granted();
        else BlockCurrency::Add(cubes);
    });
}

ENGINE_REGISTER_COMPONENT(UIWeaponUpgradeScreen);

}  // namespace game
