#pragma once
#include <vector>

#include "engine/core/reflection.h"
#include "game/weapons/weapon_attach_type.h"
#include "game/weapons/weapon_id.h"
#include "game/weapons/weapon_upgrade.h"

namespace game {

// One visible part an upgrade adds to a weapon, with its two flags: bought and switched on.
struct WeaponAttachment {
    WeaponUpgrade::ID _upgradeID = WeaponUpgrade::ID::None;
    WeaponAttachType _type = WeaponAttachType::None;
    bool unlocked = false;
    bool on = false;

    WeaponUpgrade::ID upgradeID() const { return _upgradeID; }
    WeaponAttachType type() const { return _type; }

    static void Reflect(engine::Reflection<WeaponAttachment>& r) {
        r.Field("_upgradeID", &WeaponAttachment::_upgradeID, {"None", "Upgrade1", "Upgrade2", "Upgrade3"})
            .Field("_type", &WeaponAttachment::_type, {"None", "Clip", "Scope", "Muzzle", "Other"})
            .Field("unlocked", &WeaponAttachment::unlocked).Field("on", &WeaponAttachment::on);
    }
};

// A weapon's attachments as the weapon's values see them: which upgrade slots count. Saving the flags and
// showing the parts on the model belong to the attachments themselves.
struct WeaponAttachmentManager {
    WeaponID id = WeaponID::Unarmed;  // the owning weapon, set by it before use
    std::vector<WeaponAttachment> attachment;

    const std::vector<WeaponAttachment>& Attachment() const { return attachment; }
    void Set(WeaponID weapon) { id = weapon; }

    // The first attachment of the slot that is bought and switched on; null when there is none.
    const WeaponAttachment* GetFirstEnable(WeaponUpgrade::ID upgradeID) const {
        for (const WeaponAttachment& a : attachment)
            if (a._upgradeID == upgradeID && a.unlocked && a.on) return &a;
        return nullptr;
    }

    static void Reflect(engine::Reflection<WeaponAttachmentManager>& r) {
        r.Field("id", &WeaponAttachmentManager::id).Field("attachment", &WeaponAttachmentManager::attachment);
    }
};

}  // namespace game
