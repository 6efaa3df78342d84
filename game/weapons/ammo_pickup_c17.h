#pragma once
#include "game/weapons/ammo_pickup.h"

namespace game {

// The newer ammunition pickup; it acts as the older one, and the level's balance scales its ammoToAdd.
class AmmoPickupC17 : public AmmoPickup {
public:
    static void Reflect(engine::Reflection<AmmoPickupC17>& r) { r.Base<AmmoPickup>(); }
};

}  // namespace game
