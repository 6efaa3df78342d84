#pragma once
#include <cstdint>

namespace game {

// Weapon category; only Pistols and Revolvers change behaviour (the camera's reload animation).
enum class WeaponType : int32_t {
    None, Bullpup, AssaultRifle, BattleRifles, MultipleBarrel, Pistols, Revolvers, SubmachineGuns, Carbines,
    Shotguns, SniperRifles, MachineGuns, RecoillessRifles, GrenadeLaunchers, BlowForward,
};

}  // namespace game
