#pragma once
#include <cstdint>
#include <memory>

#include "game/weapons/pickup.h"

namespace game {

// Rounds for one weapon: into its reserve when the player carries it, else banked under the weapon's name
// until that weapon next starts. A full reserve leaves the pickup where it is.
class AmmoPickup : public Pickup {
public:
    int32_t ammoToAdd = 1;
    std::shared_ptr<engine::Sprite> ammoPickupReticle;

    static void Reflect(engine::Reflection<AmmoPickup>& r);

    void PickUpItem() override;
    void SaveAmmoForLater();
    void PickAndDestroy() { Consume(); }
};

}  // namespace game
