#pragma once
#include "game/weapons/weapon_upgrade.h"

namespace game {

// Something that shows a weapon's attachments and passes flag changes on to its attachment manager.
class IWeaponAttachment {
public:
    virtual ~IWeaponAttachment() = default;
    virtual void SetAttachment(WeaponUpgrade::ID upgradeID, bool unlocked, bool on) = 0;
};

}  // namespace game
