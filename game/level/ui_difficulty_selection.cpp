/*
 * Fills the popup for the coming level, lets the player choose a range and then loads either that
 * level or the level selection. Open has to run first, because it stores the slot that the texts,
 * the weapon picture and Play read. Activating the object then brings in OnEnable, which wires
 * Play and Close, restores the saved range through SetMode and registers the popup with the back
 * button; OnDisable undoes the wiring and the registration.
 */
#include "game/level/ui_difficulty_selection.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "game/core/back_button.h"
#include "game/core/data.h"
#include "game/core/index_utility.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/time_manager.h"
#include "game/level/ui_difficulty_button.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void UIDifficultySelection::Reflect(engine::Reflection<UIDifficultySelection>& r) {
    r.Field("title", &UIDifficultySelection::title)
        .Field("content1", &UIDifficultySelection::content1)
        .Field("content2", &UIDifficultySelection::content2)
        .Field("imageWeapon", &UIDifficultySelection::imageWeapon)
        .Field("playButton", &UIDifficultySelection::playButton)
        .Field("closeButton", &UIDifficultySelection::closeButton)
        .Field("difficultyButton", &UIDifficultySelection::difficultyButton)
        .Field("weaponReward", &UIDifficultySelection::weaponReward)
        .Method("Open", &UIDifficultySelection::Open)
        .Method("SetMode", &UIDifficultySelection::SetMode)
        .Method("Play", &UIDifficultySelection::Play)
        .Method("Close", &UIDifficultySelection::Close)
        .Method("RemovePopup", &UIDifficultySelection::RemovePopup);
}

void UIDifficultySelection::Open() {
    const int next = SceneManagement::LevelIndex();
    // With kLevels at 6, slots 0 to 5 pass; a refused slot leaves level and the popup as they
    // were.
    if (engine::FailIf(next < 0 || next >= kLevels, this, "Open", "no level follows this scene", next)) return;
    level = next;
    SetTitle();
    SetContent1();
    SetContent2();
    SetWeaponSprite();
    // Comes last, so the popup appears with its contents already filled in for the new level.
    gameObject()->SetActive(true);
}

// The other buttons go off through their shared toggle group.
void UIDifficultySelection::SetMode(int mode) {
    if (!manager) manager = engine::Ref<DynamicDifficultyManager>(Locator::Get<DynamicDifficultyManager>());
    if (manager) manager->DifficultySelected(mode);
    // Only the button index is clamped to the list; the manager and the saved choice get mode as
    // passed.
    if (!difficultyButton.empty())
        if (UIDifficultyButton* button = difficultyButton[IndexUtility::Clamp(difficultyButton, mode)].get())
            button->Select();
    Data::DifficultySelected(mode);
}

void UIDifficultySelection::Play() {
    gameObject()->SetActive(false);
    // Slots count from zero and scene names from one, so slot 2 loads "Level3".
    UIManager::LoadScene("Level" + std::to_string(level + 1));
}

void UIDifficultySelection::Close() {
    gameObject()->SetActive(false);
    UIManager::LoadScene(scenes::kLevelSelect);
}

void UIDifficultySelection::SetTitle() { SetText(title, "关卡 " + std::to_string(level + 1)); }

void UIDifficultySelection::SetContent1() {
    const TimeManager* times = TimeManager::Instance();
    // Without a time manager the mission shows 0 enemies.
    SetText(content1, "任务: 消灭 " + std::to_string(times ? times->Enemies(level) : 0) + "  敌人");
}

void UIDifficultySelection::SetContent2() {
    if (Data::WeaponUnlocked(weaponReward.GetElement(level).id))
        SetText(content2, "你已经解锁了永久武器");
    else
        SetText(content2, "完成 " + TimeManager::FormatTimeRequire(level) + " 任务以永久获取这个武器");
}

// A level without a reward weapon shows no picture rather than a blank block.
void UIDifficultySelection::SetWeaponSprite() {
    if (!imageWeapon) return;
    imageWeapon->sprite = weaponReward.GetElement(level).GetSprite();
    imageWeapon->SetEnabled(imageWeapon->sprite != nullptr);
}

void UIDifficultySelection::OnEnable() {
    play_.Add(playButton, [this] { Play(); });
    close_.Add(closeButton, [this] { Close(); });
    // Going through SetMode brings the manager and the buttons in line with the saved range each
    // time the popup is enabled.
    SetMode(Data::DifficultySelected());
    BackButton::AddPopup(this);
}

void UIDifficultySelection::Start() {
    // Start runs once per component, so reopening the popup does not add these handlers again.
    // Capturing i by value lets each handler keep its own range: the third button passes 2.
    for (int i = 0; i < static_cast<int>(difficultyButton.size()); ++i)
        if (UIDifficultyButton* button = difficultyButton[i].get()) button->AddOnUp([this, i] { SetMode(i); });
}

void UIDifficultySelection::OnDisable() {
    play_.Remove();
    close_.Remove();
    BackButton::RemovePopup(this);
}

ENGINE_REGISTER_COMPONENT(UIDifficultySelection);

}  // namespace game
