#pragma once
#include <cstdint>
#include <string>

#include "engine/core/reflection.h"

namespace game {

// Weapon identifiers. The numbers are saved and passed around, so the order is fixed; the value names double
// as preference keys (banked ammunition). AK47 and AK_47 are two weapons.
enum class WeaponID : int32_t {
    Unarmed, Machete, M1911, Shotgun, MP5, AK47, M4, Sniper, Sword, Bow,
    WandFire, WandIce, WandLightning, WandEarth, WandArcane, WandShadow, WandWind, WandWater, WandLight, WandLife,
    Saber, TommyGun, SwatRifle, Crossbow, Glock, LaserCannon, ArmySniper, FireBow, IceBow, PlasmaBow,
    AUG, SCAR, HuntingRifle, Barrett50, RedSword, BlueSword, GreenSaber, EMGun, PulseRifle, RayPistol,
    PlasmaGun, FusionGun, RayBlaster, ProtonRifle, RailGun, DualBlade, LugerPistol, RepeatingCrossbow, Musket, Katana,
    SimpleCrossbow, Handgun9mm, AK_47, M15, MiniUzi, HeavyShotgun, GrenadeLauncher,
};

inline constexpr int kWeaponIDCount = 57;

// The value name as declared; a number without a name in decimal.
std::string ToString(WeaponID id);

}  // namespace game

// Content names weapons as declared ("AK47") or by number.
template <>
struct engine::FieldCodec<game::WeaponID> {
    static Json Write(const game::WeaponID& id, const RefCodec&) { return game::ToString(id); }
    static void Read(const Json& j, game::WeaponID& id, const RefCodec&);
};
