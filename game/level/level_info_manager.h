#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/services/settings_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The level-information panel of the level select: name, mission, the time that wins the permanent weapon
// and its picture, locked or unlocked.
class LevelInfoManager : public engine::Behaviour {
public:
    std::shared_ptr<engine::SettingsAsset> playerWeaponSettings;  // its "unlockables", by level slot
    engine::Ref<engine::Text> levelNameTxt, missionDescriptionTxt, permanentWeaponTxt;
    std::vector<std::string> levelsNameList;
    engine::Ref<engine::Image> permanentWeaponImg;
    std::vector<std::shared_ptr<engine::Sprite>> lockedWeaponsSprites, unlockedWeaponsSprites;
    engine::Ref<engine::GameObject> difficulty, nextBtn;
    int level = 0;  // the level number last shown

    static void Reflect(engine::Reflection<LevelInfoManager>& r);

    void SetInfo(int levelNumber, bool isLocked);

private:
    bool PermanentWeaponUnlocked(int slot) const;
};

}  // namespace game
