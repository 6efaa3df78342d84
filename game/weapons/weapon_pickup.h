#pragma once
#include <memory>

#include "game/weapons/pickup.h"

namespace game {

class Weapon;

// A weapon lying in the level. The older form is taken by touch only while the player carries no counted
// weapon, and switches to the weapon taken; a weapon over the carry limit drops another.
class WeaponPickup : public Pickup {
public:
    std::shared_ptr<engine::Sprite> weaponPickupReticle;

    static void Reflect(engine::Reflection<WeaponPickup>& r);

    void PickUpItem() override;
    void GiveAmmo(Weapon& weapon);
    void Unlock(Weapon& weapon);
    Weapon* SpawnWeapon();
    // The carry limit: one weapon goes when the new one would exceed it.
    void Drop(Weapon& weapon, Weapon* activeWeapon);
    void RemovePickup() { Consume(); }
    // The weapon named anywhere in the object's name; for setting pickups up.
    void SetID();

protected:
    bool TakenOnContact() const override;
    // The set's weapon of this pickup's id, given, unlocked or made; null when none can be made.
    Weapon* Take();
};

}  // namespace game
