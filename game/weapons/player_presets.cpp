/*
 * Registers the marker component so that the engine knows it.
 */
#include "game/weapons/player_presets.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerPresets);

}  // namespace game
