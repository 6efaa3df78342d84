/*
 * Looks up weapon templates by id or list position. The id is read from the template's stored
 * Weapon fields, so no weapon has to be created.
 */
#include "game/weapons/player_weapon_settings.h"

#include "engine/content/data_assets.h"

namespace game {

void PlayerWeaponSettings::Reflect(engine::Reflection<PlayerWeaponSettings>& r) {
    r.Field("unlockables", &PlayerWeaponSettings::unlockables).Field("weapons", &PlayerWeaponSettings::weapons);
}

// An empty string means the list is valid; otherwise the first bad entry is named. Empty slots
// pass.
std::string PlayerWeaponSettings::Validate() const {
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i] && !IdOf(weapons[i]))
            return "weapons[" + std::to_string(i) + "]: template '" + weapons[i].name() + "' is not a weapon with a known id";
    return {};
}

std::optional<WeaponID> PlayerWeaponSettings::IdOf(const engine::Template& weapon) {
    std::optional<engine::Json> fields = weapon.RootFields("Weapon");
    if (!fields) return std::nullopt;
    WeaponID id = WeaponID::Unarmed;  // a Weapon's own default
    auto written = fields->find("id");
    // A missing id field means the default, which is different from an unreadable one: that gives
    // no id and so never matches in Item.
    if (written == fields->end()) return id;
    try {
        engine::FieldCodec<WeaponID>::Read(*written, id, engine::NoReferences());
        return id;
    } catch (const engine::FieldError&) {
        return std::nullopt;
    }
}

engine::Template PlayerWeaponSettings::Item(WeaponID id) const {
    for (const engine::Template& weapon : weapons)
        if (IdOf(weapon) == id) return weapon;
    return {};
}

engine::Template PlayerWeaponSettings::Item(int index) const {
    return index >= 0 && index < static_cast<int>(weapons.size()) ? weapons[index] : engine::Template();
}

// Puts each weapon at the index equal to its id, so ids 2, 0, 1 become 0, 1, 2. The result is
// built separately because Item still searches the old list.
void PlayerWeaponSettings::Sort() {
    std::vector<engine::Template> sorted(weapons.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = Item(static_cast<WeaponID>(i));
    weapons = std::move(sorted);
}

ENGINE_REGISTER_DATA_ASSET(PlayerWeaponSettings);

}  // namespace game
