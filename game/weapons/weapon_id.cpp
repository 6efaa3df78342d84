/*
 * Turns weapon ids into text and reads them back from content. One table, indexed by the
 * enumerator's number, serves both directions: ToString looks a name up by position, and Read
 * turns a found position back into an id. The table must therefore follow the enum's order
 * exactly.
 */
#include "game/weapons/weapon_id.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::array<const char*, kWeaponIDCount> kNames = {
    "Unarmed", "Machete", "M1911", "Shotgun", "MP5", "AK47", "M4", "Sniper", "Sword", "Bow",
    "WandFire", "WandIce", "WandLightning", "WandEarth", "WandArcane", "WandShadow", "WandWind", "WandWater",
    "WandLight", "WandLife", "Saber", "TommyGun", "SwatRifle", "Crossbow", "Glock", "LaserCannon", "ArmySniper",
    "FireBow", "IceBow", "PlasmaBow", "AUG", "SCAR", "HuntingRifle", "Barrett50", "RedSword", "BlueSword",
    "GreenSaber", "EMGun", "PulseRifle", "RayPistol", "PlasmaGun", "FusionGun", "RayBlaster", "ProtonRifle",
    "RailGun", "DualBlade", "LugerPistol", "RepeatingCrossbow", "Musket", "Katana", "SimpleCrossbow", "Handgun9mm",
    "AK_47", "M15", "MiniUzi", "HeavyShotgun", "GrenadeLauncher",
};
// Ties the count to the last enumerator; the order of the names is not checked.
static_assert(static_cast<int>(WeaponID::GrenadeLauncher) + 1 == kWeaponIDCount);
}  // namespace

std::string ToString(WeaponID id) {
    const auto n = static_cast<int32_t>(id);
    return n >= 0 && n < kWeaponIDCount ? kNames[n] : std::to_string(n);
}

}  // namespace game

void engine::FieldCodec<game::WeaponID>::Read(const Json& j, game::WeaponID& id, const RefCodec&) {
    using game::kWeaponIDCount;
    if (j.is_string()) {
        const auto& names = game::kNames;
        // Matching is exact, case included: "AK47" sits at position 5 and "AK_47" at 52.
        auto it = std::find(names.begin(), names.end(), j.get<std::string>());
        if (it == names.end()) throw FieldError("no weapon named " + j.dump());
        id = static_cast<game::WeaponID>(it - names.begin());
    } else if (j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() < kWeaponIDCount) {
        // The range was tested at 64 bits, so 4294967301 is refused instead of narrowing to 5.
        id = static_cast<game::WeaponID>(j.get<int>());
    } else {
        throw FieldError("expected a weapon name or 0 to " + std::to_string(kWeaponIDCount - 1) + ", got " + j.dump());
    }
}
