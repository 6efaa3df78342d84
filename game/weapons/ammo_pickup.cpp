/*
 * Adds the rounds to the carried weapon or banks them in PlayerPrefs, and both ways end in
 * PickAndDestroy. A full reserve returns earlier, with its own sound.
 */
#include "game/weapons/ammo_pickup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

void AmmoPickup::Reflect(engine::Reflection<AmmoPickup>& r) {
    r.Base<Pickup>()
        .Field("ammoToAdd", &AmmoPickup::ammoToAdd)
        .Field("ammoPickupReticle", &AmmoPickup::ammoPickupReticle)
        .Method("SaveAmmoForLater", &AmmoPickup::SaveAmmoForLater)
        .Method("PickAndDestroy", &AmmoPickup::PickAndDestroy);
}

// A reserve lifted above the maximum by banked rounds counts as full and is never cut back.
void AmmoPickup::PickUpItem() {
    if (Weapon* weapon = playerWeapons ? playerWeapons->Item(weaponID) : nullptr) {
        if (weapon->ammo >= weapon->maxAmmo) {
            PlayAtPickup(fullSound);
            return;
        }
        // The inner min drops what does not fit: 80 rounds plus 30 with a maximum of 90 gives 90.
        // The outer max keeps a negative ammoToAdd from taking rounds away.
        weapon->ammo = std::max(weapon->ammo, std::min(weapon->ammo + ammoToAdd, weapon->maxAmmo));
    } else {
        SaveAmmoForLater();
    }
    PickAndDestroy();
}

void AmmoPickup::SaveAmmoForLater() {
    const std::string key = ToString(weaponID);
    // Adds to the rounds already banked, so two pickups of 30 bank 60.
    const int banked = engine::PlayerPrefs::GetInt(key) + ammoToAdd;
    engine::PlayerPrefs::SetInt(key, banked);
    engine::Debug::Log(key + " " + std::to_string(banked));
}

ENGINE_REGISTER_COMPONENT(AmmoPickup);

}  // namespace game
