/*
 * Moves an attachment's two flags between memory and the saved data, and switches its model part
 * on or off. Save and Load build the same key, so a change to the key in one must be made in the
 * other. Load changes only the flags; the part keeps its active state until SetActive is called.
 */
#include "game/weapons/weapon_attachment.h"

#include <string>

#include "game/core/data.h"

namespace game {

namespace {
// These words name the stored flags; renaming one leaves values saved under the old word unread.
constexpr const char* kUnlocked = "unlocked";
constexpr const char* kOn = "on";
}  // namespace

void WeaponAttachment::Save(WeaponID id) const {
    if (_upgradeID == WeaponUpgrade::ID::None) return;
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    Data::SaveAttachment(key, kUnlocked, unlocked);
    Data::SaveAttachment(key, kOn, on);
}

void WeaponAttachment::Load(WeaponID id) {
    if (_upgradeID == WeaponUpgrade::ID::None) return;
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    unlocked = Data::LoadAttachment(key, kUnlocked);
    on = Data::LoadAttachment(key, kOn);
}

void WeaponAttachment::SetActive(bool value) {
    if (_gameObject) _gameObject->SetActive(value);
}

void WeaponAttachment::Reflect(engine::Reflection<WeaponAttachment>& r) {
    r.Field("_upgradeID", &WeaponAttachment::_upgradeID, {"None", "Upgrade1", "Upgrade2", "Upgrade3"})
        .Field("_type", &WeaponAttachment::_type, {"None", "Clip", "Scope", "Muzzle", "Other"})
        .Field("unlocked", &WeaponAttachment::unlocked)
        .Field("on", &WeaponAttachment::on)
        .Field("_gameObject", &WeaponAttachment::_gameObject);
}

}  // namespace game
