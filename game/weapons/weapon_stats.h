#pragma once
#include <cstdint>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/reflection.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_attach_type.h"
#include "game/weapons/weapon_attachment_manager.h"
#include "game/weapons/weapon_id.h"
#include "game/weapons/weapon_upgrade.h"

namespace game {

// A weapon's data asset: its price in cubes and its upgrades, as a rule one per slot in slot order.
class WeaponStats {
public:
    WeaponStats() = default;
    WeaponStats(WeaponID id, int32_t cost, std::vector<WeaponUpgrade> upgrade)
        : id_(id), cost_(cost), upgrade_(std::move(upgrade)) {}

    WeaponID id() const { return id_; }
    // The weapon's template, for the shop and the pickups.
    const engine::Template& weapon() const { return weapon_; }
    int32_t WeaponCost() const { return cost_; }
    const std::vector<WeaponUpgrade>& Upgrade() const { return upgrade_; }

    // The first upgrade of that slot; null when none has it.
    const WeaponUpgrade* GetUpgrade(WeaponUpgrade::ID id) const;

    // values with every bought upgrade added in array order; a Scope upgrade also sets the zoom to its own fov.
    Weapon::Values GetValues(Weapon::Values values, const WeaponAttachmentManager& attachManager) const;

    static void Reflect(engine::Reflection<WeaponStats>& r);

private:
    WeaponID id_ = WeaponID::Unarmed;
    int32_t cost_ = 0;
    engine::Template weapon_;
    std::vector<WeaponUpgrade> upgrade_;
};

}  // namespace game
