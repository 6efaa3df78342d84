#pragma once
#include <vector>

#include "engine/core/reflection.h"
#include "game/weapons/weapon_attach_type.h"
#include "game/weapons/weapon_attachment.h"
#include "game/weapons/weapon_id.h"
#include "game/weapons/weapon_upgrade.h"

namespace game {

// A weapon's attachments: loads and saves their flags and shows, of the parts of one kind, only the highest
// slot that is bought and switched on.
struct WeaponAttachmentManager {
    WeaponID id = WeaponID::Unarmed;  // the owning weapon, set by it before use
    std::vector<WeaponAttachment> attachment;

    std::vector<WeaponAttachment>& Attachment() { return attachment; }
    const std::vector<WeaponAttachment>& Attachment() const { return attachment; }

    void Set(WeaponID weapon) { id = weapon; }
    void Save() const;
    void Load();
    // Loads the saved flags and shows the parts they choose.
    void Initialize();
    // Sets, saves and shows every attachment of the slot.
    void SetAttachment(WeaponUpgrade::ID upgradeID, bool unlocked, bool on);

    // Null outside the list.
    WeaponAttachment* Get(int index);
    std::vector<WeaponAttachment*> Get(WeaponUpgrade::ID upgradeID);
    std::vector<WeaponAttachment*> Get(WeaponAttachType type);
    // Null when there is none.
    WeaponAttachment* GetFirst(WeaponUpgrade::ID upgradeID);
    WeaponAttachment* GetFirst(WeaponAttachType type);
    // The first that is bought and switched on; null when there is none.
    const WeaponAttachment* GetFirstEnable(WeaponUpgrade::ID upgradeID) const;
    const WeaponAttachment* GetFirstEnable(WeaponAttachType type) const;

    // Whether a part of that kind in a higher slot is switched on and showing.
    bool GreaterActiveOfType(WeaponUpgrade::ID upgradeID, WeaponAttachType type) const;
    // Shows or hides again the parts of that kind in lower slots.
    void ActivePreviousOfType(WeaponUpgrade::ID upgradeID, WeaponAttachType type);

    static void Reflect(engine::Reflection<WeaponAttachmentManager>& r) {
        r.Field("id", &WeaponAttachmentManager::id).Field("attachment", &WeaponAttachmentManager::attachment);
    }

private:
    void Show(WeaponAttachment& a) const;
    void ShowHighest(WeaponAttachment& a);
};

}  // namespace game
