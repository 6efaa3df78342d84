/*
 * Registers the component; its pickup behaviour is inherited from AmmoPickup.
 */
#include "game/weapons/ammo_pickup_c17.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AmmoPickupC17);

}  // namespace game
