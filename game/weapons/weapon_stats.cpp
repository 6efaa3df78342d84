/*
 * Finds a weapon's upgrades by slot, adds the values of those with an enabled attachment to the
 * values passed in, and maps the asset's data keys to its fields.
 */
#include "game/weapons/weapon_stats.h"

#include "engine/content/data_assets.h"

namespace game {

const WeaponUpgrade* WeaponStats::GetUpgrade(WeaponUpgrade::ID id) const {
    for (const WeaponUpgrade& u : upgrade_)
        if (u.id == id) return &u;
    return nullptr;
}

Weapon::Values WeaponStats::GetValues(Weapon::Values values, const WeaponAttachmentManager& attachManager) const {
    for (const WeaponUpgrade& u : upgrade_) {
        const WeaponAttachment* attached = attachManager.GetFirstEnable(u.id);
        if (!attached) continue;
        values = values + u.values;
        // The sum keeps the left fov, so a scope has to write its own. With two enabled scopes the
        // later one in the array wins.
        if (attached->type() == WeaponAttachType::Scope) values.fov = u.values.fov;
    }
    return values;
}

void WeaponStats::Reflect(engine::Reflection<WeaponStats>& r) {
    r.Field("_id", &WeaponStats::id_)
        .Field("cost", &WeaponStats::cost_)
        .Field("_weapon", &WeaponStats::weapon_)
        .Field("upgrade", &WeaponStats::upgrade_);
}

// Loaded from content/data/<Name>.json and shared by every weapon and shop entry naming it.
ENGINE_REGISTER_DATA_ASSET(WeaponStats);

}  // namespace game
