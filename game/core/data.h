#pragma once
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "game/weapons/weapon_attach_type.h"
#include "game/weapons/weapon_id.h"
#include "game/weapons/weapon_upgrade.h"

namespace game {

// Saved progress that no single screen owns, over the preference store. Writes go to the store at once;
// flushing is left to the platform and to the callers that need it earlier.
class Data {
public:
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const std::string& key);

    // "{weapon}_{slot}_{kind}" from the value names.
    static std::string AttachmentKey(WeaponID type, WeaponUpgrade::ID upgradeID, WeaponAttachType attachType);
    // The flag "{key}_{id}"; callers pass "unlocked" or "on".
    static void SaveAttachment(const std::string& key, const std::string& id, bool value);
    static bool LoadAttachment(const std::string& key, const std::string& id);

    static std::string WeaponUnlockByLevelKey(WeaponID id);
    static bool WeaponUnlocked(WeaponID id);
    static void WeaponUnlocked(WeaponID id, bool value);

    static bool FinishedTutorial();
    static void FinishedTutorial(bool value);
    static bool ReplayingTutorial();
    static void ReplayingTutorial(bool value);

    // The equipped weapon, saved under "EquipedWeapon".
    static WeaponID LastWeapon();
    static void LastWeapon(WeaponID value);

    static engine::Vector3 PlayerSpawnPoint();
    static void PlayerSpawnPoint(engine::Vector3 position);
    static engine::Quaternion PlayerSpawnRotation();
    static void PlayerSpawnRotation(engine::Quaternion rotation);

    // Easy 0, medium 1, hard 2.
    static int DifficultySelected();
    static void DifficultySelected(int difficulty);
};

}  // namespace game
