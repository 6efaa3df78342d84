#pragma once
#include "game/weapons/weapon_pickup.h"

namespace game {

// The newer weapon pickup: taken by touch whatever the player carries, and switching to the weapon only
// from bare hands. A weapon dropped earlier comes back unlocked, as with the older form.
class WeaponPickupC17 : public WeaponPickup {
public:
    static void Reflect(engine::Reflection<WeaponPickupC17>& r) { r.Base<WeaponPickup>(); }

    void PickUpItem() override;

protected:
    bool TakenOnContact() const override { return true; }
};

}  // namespace game
