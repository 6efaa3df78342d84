/*
 * Runs the pause panel: stops time, copies the HUD texts, shows the mission reward and lets the
 * player step through the unlocked weapons. Open activates the object and OnEnable rebuilds what
 * is shown; the arrow buttons only move indexCenter and redraw. The choice takes effect in
 * OnDisable, and only when bClosing was set, so the way the panel is closed decides whether time
 * resumes and the weapon changes.
 */
#include "game/level/pause_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/services/application.h"
#include "game/core/back_button.h"
#include "game/core/format.h"
#include "game/core/index_utility.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/i_level_analytics.h"
#include "game/level/ui_information_manager.h"
#include "game/level/time_manager.h"
#include "game/publisher/tovix_sdk.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string(); }
}  // namespace

void OtherGamesButtonObj::Reflect(engine::Reflection<OtherGamesButtonObj>& r) {
    r.Field("GameName", &OtherGamesButtonObj::GameName)
        .Field("GameLink", &OtherGamesButtonObj::GameLink)
        .Field("GameImage", &OtherGamesButtonObj::GameImage);
}

void PauseManager::WeaponSlot::Reflect(engine::Reflection<WeaponSlot>& r) {
    r.Field("image", &WeaponSlot::image).Field("ammo", &WeaponSlot::ammo);
}

// The picture shows only when the weapon has one; the text is clip "/" reserve.
void PauseManager::WeaponSlot::Show(const Weapon* weapon) {
    if (!weapon) return Clean();
    if (image) {
        image->sprite = weapon->mySprite;
        image->SetEnabled(weapon->mySprite != nullptr);
    }
    SetText(ammo, std::to_string(weapon->bulletsLeft) + "/" + std::to_string(weapon->ammo));
}

void PauseManager::WeaponSlot::Clean() {
    SetText(ammo, "");
    if (image) image->SetEnabled(false);
}

void PauseManager::Reflect(engine::Reflection<PauseManager>& r) {
    r.Field("m_TimeText", &PauseManager::m_TimeText)
        .Field("m_EnemyText", &PauseManager::m_EnemyText)
        .Field("m_MissionText", &PauseManager::m_MissionText)
        .Field("m_WeaponName", &PauseManager::m_WeaponName)
        .Field("m_MissionRewardImage", &PauseManager::m_MissionRewardImage)
        .Field("m_OtherGames", &PauseManager::m_OtherGames)
        .Field("m_OtherGameIndex", &PauseManager::m_OtherGameIndex)
        .Field("LeftWeapon", &PauseManager::LeftWeapon)
        .Field("MidWeapon", &PauseManager::MidWeapon)
        .Field("RightWeapon", &PauseManager::RightWeapon)
        .Field("weaponReward", &PauseManager::weaponReward)
        .Method("Open", &PauseManager::Open)
        .Method("ClosePauseCanvas", &PauseManager::ClosePauseCanvas)
        .Method("LeftWeaponButton", &PauseManager::LeftWeaponButton)
        .Method("RightWeaponButton", &PauseManager::RightWeaponButton)
        .Method("RestartLevel", &PauseManager::RestartLevel)
        .Method("ReturnToMenu", &PauseManager::ReturnToMenu)
        .Method("OpenOtherGameLink", &PauseManager::OpenOtherGameLink)
        .Method("RemovePopup", &PauseManager::RemovePopup);
}

// The object keeps its name; just the text shown differs.
std::string PauseManager::ShownName(const Weapon& weapon) {
    const std::string& name = weapon.gameObject()->name;
    return name == "Knife" ? "Machete" : name;
}

void PauseManager::Awake() {
    // Kept because SetRewardedWeaponImage overwrites the text with a filled copy; filling from the
    // shown text on a second opening would find no placeholder left.
    if (m_MissionText) missionCaption_ = m_MissionText->text;
}

// The panel stops the action itself, whichever input asked for it.
void PauseManager::Open() {
    engine::Time::SetTimeScale(0.f);
    gameObject()->SetActive(true);
}

// The order matters: bClosing is cleared for this opening, the weapon set is fetched before the
// list is built from it, and WeaponClean blanks the slots before FindMiddleWeapon fills them, so
// no weapon from an earlier opening shows through.
void PauseManager::OnEnable() {
    if (TovixSdk* sdk = TovixSdk::Instance()) sdk->ShowInterstitial();
    BackButton::AddPopup(this);
    SetText(m_WeaponName, "");
    bClosing = false;
    CopyHudTexts();
    SetRewardedWeaponImage();
    // Looked up until found, then kept for later openings.
    if (!playerWeapons) playerWeapons = Locator::Get<PlayerWeapons>();
    WeaponClean();
    FindWeapons();
    FindMiddleWeapon();
    opened = true;
}

void PauseManager::OnDisable() {
    // The popup leaves the back key's list on every way of closing, so this comes before the early
    // return below.
    BackButton::RemovePopup(this);
    opened = false;
    if (!bClosing) return;
    // Only a full stop is lifted; a scale something else has set meanwhile, such as 0.5, is kept.
    if (engine::Time::timeScale() == 0.f) engine::Time::SetTimeScale(1.f);
    Weapon* chosen = At(indexCenter);
    // Selecting is skipped for the weapon already in hand. With an empty middle At gives null, so
    // bare hands stay.
    if (chosen && playerWeapons && chosen != playerWeapons->activeWeapon.get()) playerWeapons->SelectWeapon(chosen->id);
}

void PauseManager::CopyHudTexts() {
    const UIInformationManager* hud = UIInformationManager::Instance();
    if (!hud) return;
    SetText(m_TimeText, TextOf(hud->m_TimerText));
    SetText(m_EnemyText, TextOf(hud->m_EnemyText));
}

// Outside the level tables (the tutorial's slot is -2) the mission stays as it was.
void PauseManager::SetRewardedWeaponImage() {
    const int slot = SceneManagement::LevelNumber(SceneManagement::Name()) - 1;
    const std::string time = TimeManager::FormatTimeRequire(slot);
    if (time.empty()) return;
    SetText(m_MissionText, Format::Fill(missionCaption_, {time}));
    if (!m_MissionRewardImage) return;
    m_MissionRewardImage->sprite = weaponReward.GetSprite(slot);
    m_MissionRewardImage->SetEnabled(m_MissionRewardImage->sprite != nullptr);
}

void PauseManager::WeaponClean() {
    for (WeaponSlot* slot : {&LeftWeapon, &MidWeapon, &RightWeapon}) slot->Clean();
    // -1 marks an empty slot: At returns null for it, so SetAllWeapons draws nothing until a
    // middle is chosen.
    indexLeft = indexCenter = indexRight = -1;
}

// The unlocked weapons of the set, bare hands left out, in set order.
void PauseManager::FindWeapons() {
    // Rebuilt on each opening, so a weapon unlocked since the last one appears.
    weapons.clear();
    if (!playerWeapons) return;
    for (const engine::Ref<Weapon>& weapon : playerWeapons->weapons)
        if (weapon && weapon->id != WeaponID::Unarmed && weapon->unlocked) weapons.push_back(weapon);
}

// Bare hands are not in the list: the middle stays empty until the player steps to a weapon.
void PauseManager::FindMiddleWeapon() {
    if (!playerWeapons) return;
    const auto found = std::find(weapons.begin(), weapons.end(), playerWeapons->activeWeapon);
    if (found == weapons.end()) return;
    indexCenter = static_cast<int>(found - weapons.begin());
    SetAllWeapons();
}

// The middle weapon and, with more than one, its neighbours with wrap-around.
void PauseManager::SetAllWeapons() {
    if (!At(indexCenter)) return;
    MidWeapon.Show(At(indexCenter));
    // With three weapons and the middle at 0, the left is 2 and the right is 1; with two, both
    // sides show the same other weapon. A lone weapon leaves both sides blank.
    if (weapons.size() > 1) {
        indexLeft = IndexUtility::Remove(indexCenter, weapons);
        indexRight = IndexUtility::Add(indexCenter, weapons);
        LeftWeapon.Show(At(indexLeft));
        RightWeapon.Show(At(indexRight));
    }
    if (const Weapon* middle = At(indexCenter)) SetText(m_WeaponName, ShownName(*middle));
}

Weapon* PauseManager::At(int index) const {
    return IndexUtility::OutOfBounds(weapons, index) ? nullptr : weapons[index].get();
}

// Changes the preview only; the weapon in hand waits for OnDisable.
void PauseManager::LeftWeaponButton() {
    if (weapons.size() < 2) return;
    indexCenter = IndexUtility::Remove(indexCenter, weapons);
    SetAllWeapons();
}

void PauseManager::RightWeaponButton() {
    if (weapons.size() < 2) return;
    indexCenter = IndexUtility::Add(indexCenter, weapons);
    SetAllWeapons();
}

void PauseManager::ClosePauseCanvas() {
    // Set before deactivating, because OnDisable reads it to resume time and equip the chosen
    // weapon.
    bClosing = true;
    gameObject()->SetActive(false);
}

// A restart leaves the time scale to the level that loads.
void PauseManager::RestartLevel() {
    // bClosing stays false, so OnDisable leaves both the time scale and the weapon alone.
    gameObject()->SetActive(false);
    UIManager::LoadScene(SceneManagement::Name());
}

void PauseManager::ReturnToMenu() {
    SceneManagement::Load(scenes::kMenu);
    // Unlike a restart, going to the menu counts as a proper close, so OnDisable lifts the stop
    // and time runs again.
    bClosing = true;
    gameObject()->SetActive(false);
}

void PauseManager::OpenOtherGameLink() {
    // The index must point into m_OtherGames before either the event or the link; a missing
    // analytics manager drops just the event.
    if (IndexUtility::OutOfBounds(m_OtherGames, m_OtherGameIndex)) return;
    if (ILevelAnalytics* analytics = ILevelAnalytics::Find()) analytics->CustomEvent("ClickOtherGame", {});
    engine::Application::OpenURL(m_OtherGames[m_OtherGameIndex].GameLink);
}

ENGINE_REGISTER_COMPONENT(PauseManager);

}  // namespace game
