/*
 * Picks up through the inherited Take without calling Drop, so no carry limit is applied here;
 * when Take yields null the pickup stays.
 */
#include "game/weapons/weapon_pickup_c17.h"

#include "game/weapons/player_weapons.h"

namespace game {

void WeaponPickupC17::PickUpItem() {
    if (!playerWeapons || !Take()) return;
    RemovePickup();
    if (playerWeapons->currentWeaponID == WeaponID::Unarmed) playerWeapons->SelectWeapon(weaponID);
}

ENGINE_REGISTER_COMPONENT(WeaponPickupC17);

}  // namespace game
