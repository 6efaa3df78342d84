/*
 * Names the keys of saved progress and passes each value on to the preference store. Flags,
 * vectors and rotations go through StoredEncoding, while the equipped weapon and the difficulty
 * are plain integers. Nothing is cached here, so each getter reads the store again.
 */
#include "game/core/data.h"

#include "engine/services/player_prefs.h"
#include "game/core/stored_encoding.h"

namespace game {

namespace {
// These strings are the saved format. Changing one, even the spelling of "EquipedWeapon", leaves
// values already saved under the old key unread.
constexpr const char* kFinishedTutorial = "FinishedTutorial";
constexpr const char* kReplayingTutorial = "ReplayingTutorial";
constexpr const char* kEquipedWeapon = "EquipedWeapon";
constexpr const char* kPlayerSpawnPoint = "PlayerSpawnPoint";
constexpr const char* kPlayerSpawnRotation = "PlayerSpawnRotation";
constexpr const char* kDifficultySelected = "DifficultySelected";
}  // namespace

void Data::SetBool(const std::string& key, bool value) { StoredEncoding::SetBool(key, value); }
bool Data::GetBool(const std::string& key) { return StoredEncoding::GetBool(key); }
// The overload is picked by argument type, but reading has two names: an array written here is
// read with GetBoolArray, not GetBool.
void Data::SetBool(const std::string& key, const std::vector<bool>& values) {
    StoredEncoding::SetBoolArray(key, values);
}
std::vector<bool> Data::GetBoolArray(const std::string& key) { return StoredEncoding::GetBoolArray(key); }

// Built from the value names, so renaming a weapon, slot or kind in its ToString orphans the flags
// saved under the old name.
std::string Data::AttachmentKey(WeaponID type, WeaponUpgrade::ID upgradeID, WeaponAttachType attachType) {
    return ToString(type) + "_" + ToString(upgradeID) + "_" + ToString(attachType);
}

// With the id "unlocked" the flag lands under key + "_unlocked". LoadAttachment must build the
// same string, so change the two together.
void Data::SaveAttachment(const std::string& key, const std::string& id, bool value) { SetBool(key + "_" + id, value); }
bool Data::LoadAttachment(const std::string& key, const std::string& id) { return GetBool(key + "_" + id); }

std::string Data::WeaponUnlockByLevelKey(WeaponID id) { return "WeaponUnlockedByLevel_" + ToString(id); }
bool Data::WeaponUnlocked(WeaponID id) { return GetBool(WeaponUnlockByLevelKey(id)); }
void Data::WeaponUnlocked(WeaponID id, bool value) { SetBool(WeaponUnlockByLevelKey(id), value); }

bool Data::FinishedTutorial() { return GetBool(kFinishedTutorial); }
void Data::FinishedTutorial(bool value) { SetBool(kFinishedTutorial, value); }
bool Data::ReplayingTutorial() { return GetBool(kReplayingTutorial); }
void Data::ReplayingTutorial(bool value) { SetBool(kReplayingTutorial, value); }

// Stored as the enum's number, unlike the keys above that use names: renumbering WeaponID changes
// what existing saves mean. With nothing saved this is the weapon numbered 0.
WeaponID Data::LastWeapon() { return static_cast<WeaponID>(engine::PlayerPrefs::GetInt(kEquipedWeapon, 0)); }
void Data::LastWeapon(WeaponID value) { engine::PlayerPrefs::SetInt(kEquipedWeapon, static_cast<int>(value)); }

// Point and rotation sit under separate keys, so saving one leaves the other as it was.
engine::Vector3 Data::PlayerSpawnPoint() { return StoredEncoding::GetVector3(kPlayerSpawnPoint); }
void Data::PlayerSpawnPoint(engine::Vector3 position) { StoredEncoding::SetVector3(kPlayerSpawnPoint, position); }
engine::Quaternion Data::PlayerSpawnRotation() { return StoredEncoding::GetQuaternion(kPlayerSpawnRotation); }
void Data::PlayerSpawnRotation(engine::Quaternion rotation) {
    StoredEncoding::SetQuaternion(kPlayerSpawnRotation, rotation);
}

// With nothing saved this reads 0, which is easy. The number is passed through unclamped both
// ways.
int Data::DifficultySelected() { return engine::PlayerPrefs::GetInt(kDifficultySelected, 0); }
void Data::DifficultySelected(int difficulty) { engine::PlayerPrefs::SetInt(kDifficultySelected, difficulty); }

}  // namespace game
