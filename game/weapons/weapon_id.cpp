#include "game/weapons/weapon_id.h"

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
static_assert(static_cast<int>(WeaponID::GrenadeLauncher) + 1 == kWeaponIDCount);
}  // namespace

std::string ToString(WeaponID id) {
    const auto n = static_cast<int32_t>(id);
    return n >= 0 && n < kWeaponIDCount ? kNames[n] : std::to_string(n);
}

}  // namespace game
