/*
 * On waking, the camera adds itself to the shared Locator.
 */
#include "game/player/game_camera.h"

#include "game/core/locator.h"

namespace game {

void GameCamera::Awake() { Locator::Add(this, false); }

ENGINE_REGISTER_COMPONENT(GameCamera);

}  // namespace game
