/*
 * Fills the level-select panel for one level from the name list, the time tables and the weapon
 * settings. SetInfo turns the level number into a zero-based slot that indexes them all, and asks
 * PermanentWeaponUnlocked which picture set to use. A name or sprite list too short for the slot
 * blanks its part, an unassigned text is skipped, and the rest is still filled.
 */
#include "game/level/level_info_manager.h"

#include "engine/core/log.h"
#include "game/core/data.h"
#include "game/level/time_manager.h"

namespace game {

namespace {
// Count of leading characters dropped from a list name: "Level3" leaves "3", and a name of five
// characters or fewer leaves nothing.
constexpr std::size_t kLevelDigit = 5;

template <class T>
const T* At(const std::vector<T>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? &table[index] : nullptr;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

void LevelInfoManager::Reflect(engine::Reflection<LevelInfoManager>& r) {
    r.Field("playerWeaponSettings", &LevelInfoManager::playerWeaponSettings)
        .Field("levelNameTxt", &LevelInfoManager::levelNameTxt)
        .Field("missionDescriptionTxt", &LevelInfoManager::missionDescriptionTxt)
        .Field("permanentWeaponTxt", &LevelInfoManager::permanentWeaponTxt)
        .Field("levelsNameList", &LevelInfoManager::levelsNameList)
        .Field("permanentWeaponImg", &LevelInfoManager::permanentWeaponImg)
        .Field("lockedWeaponsSprites", &LevelInfoManager::lockedWeaponsSprites)
        .Field("unlockedWeaponsSprites", &LevelInfoManager::unlockedWeaponsSprites)
        .Field("difficulty", &LevelInfoManager::difficulty)
        .Field("nextBtn", &LevelInfoManager::nextBtn);
}

void LevelInfoManager::SetInfo(int levelNumber, bool isLocked) {
    const TimeManager* times = TimeManager::Instance();
    // Returns before level is set, so the panel and the last shown number stay as they were.
    if (!times) {
        engine::Debug::Log("<Color=blue>You need to run from menu level</Color>", this);
        return;
    }
    level = levelNumber;
    const int slot = levelNumber - 1;
    const std::string* name = At(levelsNameList, slot);
    const std::string levelName = name ? *name : std::string();
    SetText(missionDescriptionTxt, "消灭 " + std::to_string(times->Enemies(slot)) + " 敌人");
    SetText(permanentWeaponTxt,
            " " + FormatMinutesSeconds(times->MinutesToBeat(slot), times->SecondsToBeat(slot)) + " .");
    // The weapon's own state picks the picture; isLocked has no part in it and governs the
    // difficulty object, the next button and the title.
    const auto& sprites = PermanentWeaponUnlocked(slot) ? unlockedWeaponsSprites : lockedWeaponsSprites;
    if (permanentWeaponImg) {
        const auto* sprite = At(sprites, slot);
        permanentWeaponImg->sprite = sprite ? *sprite : nullptr;
    }
    SetActive(difficulty, !isLocked);
    SetActive(nextBtn, !isLocked);
    const std::string number = levelName.size() > kLevelDigit ? levelName.substr(kLevelDigit) : std::string();
    SetText(levelNameTxt, "关卡" + number + (isLocked ? " - 未解锁" : ""));
}

// A missing asset, a missing key, an unreadable list and a slot outside it all count as locked, so
// bad settings show the locked picture instead of stopping the panel.
bool LevelInfoManager::PermanentWeaponUnlocked(int slot) const {
    if (!playerWeaponSettings || !playerWeaponSettings->data.contains("unlockables")) return false;
    std::vector<WeaponID> unlockables;
    try {
        engine::FieldCodec<std::vector<WeaponID>>::Read(playerWeaponSettings->data["unlockables"], unlockables,
                                                      engine::NoReferences());
    } catch (const engine::FieldError&) {
        return false;
    }
    const WeaponID* id = At(unlockables, slot);
    return id && Data::WeaponUnlocked(*id);
}

ENGINE_REGISTER_COMPONENT(LevelInfoManager);

}  // namespace game
