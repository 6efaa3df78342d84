/*
 * Gives the player the weapon lying in the level and sheds another when the carry limit is passed.
 * PickUpItem runs Take, which adds ammunition, unlocks or spawns, then Drop, then consumes the
 * pickup and selects the weapon. Unlock recounts the total, which Drop depends on.
 */
#include "game/weapons/weapon_pickup.h"

#include <algorithm>
#include <cctype>

#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void WeaponPickup::Reflect(engine::Reflection<WeaponPickup>& r) {
    r.Base<Pickup>()
        .Field("weaponPickupReticle", &WeaponPickup::weaponPickupReticle)
        .Method("SetID", &WeaponPickup::SetID);
}

bool WeaponPickup::TakenOnContact() const { return playerWeapons && playerWeapons->totalWeapons == 0; }

void WeaponPickup::PickUpItem() {
    if (!playerWeapons) return;
    // Read before Take, so that Drop judges the weapon held before the pickup.
    Weapon* active = playerWeapons->activeWeapon.get();
    Weapon* weapon = Take();
    if (!weapon) return;
    Drop(*weapon, active);
    RemovePickup();
    playerWeapons->SelectWeapon(weaponID);
}

Weapon* WeaponPickup::Take() {
    Weapon* weapon = playerWeapons->Item(weaponID);
    if (!weapon) return SpawnWeapon();
    if (weapon->unlocked) GiveAmmo(*weapon);
    else Unlock(*weapon);
    return weapon;
}

void WeaponPickup::GiveAmmo(Weapon& weapon) {
    // With ammo 50, a clip of 30 and maxAmmo 60, the reserve ends at 60, not 80.
    if (weapon.ammo < weapon.maxAmmo && removeOnUse && !weapon.Melee())
        weapon.ammo = std::min(weapon.ammo + weapon.bulletsPerClip, weapon.maxAmmo);
    else PlayAtPickup(fullSound);
}

// A weapon from a pickup that stays in the world would be doubled by a drop.
void WeaponPickup::Unlock(Weapon& weapon) {
    weapon.unlocked = true;
    weapon.dropWillDupe = !removeOnUse;
    playerWeapons->UpdateTotalWeapons();
}

Weapon* WeaponPickup::SpawnWeapon() {
    Weapon* weapon = playerWeapons->SpawnWeapon(weaponID);
    if (weapon) Unlock(*weapon);
    return weapon;
}

void WeaponPickup::Drop(Weapon& weapon, Weapon* activeWeapon) {
    // With maxWeapons 2, unlocking a third counted weapon makes the total 3, which equals 2 + 1,
    // so the search for one to shed goes on.
    if (playerWeapons->totalWeapons != playerWeapons->maxWeapons + 1 || !weapon.addsToTotalWeaps) return;
    if (activeWeapon && activeWeapon->droppable && activeWeapon != &weapon) {
        playerWeapons->DropWeapon(playerWeapons->currentWeaponID);
        return;
    }
    // The held weapon cannot go, so the first other droppable, unlocked one in list order does; if
    // there is none, nothing is shed.
    const auto& list = playerWeapons->weapons;
    const auto found = std::find_if(list.begin(), list.end(), [&](const engine::Ref<Weapon>& w) {
        return w && w->droppable && w->unlocked && w.get() != &weapon;
    });
    if (found == list.end()) return;
    Weapon* other = found->get();
    if (removeOnUse && !weapon.dropWillDupe) {
        playerWeapons->DropWeapon(other->id);
        return;
    }
    // Taken away without a drop object, and the new weapon must not drop a copy either.
    other->unlocked = other->dropWillDupe = false;
    weapon.dropWillDupe = true;
    playerWeapons->UpdateTotalWeapons();
}

void WeaponPickup::SetID() {
    const std::string name = Lower(gameObject()->name);
    // The loop has no early exit, so the last match wins: "FireBow" matches Bow (9), then FireBow
    // (27), and 27 stays. With no match weaponID is unchanged.
    for (int i = 0; i < kWeaponIDCount; ++i)
        if (name.find(Lower(ToString(static_cast<WeaponID>(i)))) != std::string::npos) weaponID = static_cast<WeaponID>(i);
}

ENGINE_REGISTER_COMPONENT(WeaponPickup);

}  // namespace game
