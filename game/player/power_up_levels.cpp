/*
 * Defines the shared power-up levels and registers a reset that puts the same starting values
 * back, so a changed default has to be changed in both places.
 */
#include "game/player/power_up_levels.h"

#include "engine/core/runtime.h"

namespace game {

int PowerUpLevels::bullet = 0;
int PowerUpLevels::bulletRIP = 0;
int PowerUpLevels::armor = 0;
int PowerUpLevels::speed = 0;
float PowerUpLevels::speedIncreasePercentage = 0.25f;

namespace {
const bool kReset = engine::Runtime::RegisterStaticReset([] {
    PowerUpLevels::bullet = PowerUpLevels::bulletRIP = PowerUpLevels::armor = PowerUpLevels::speed = 0;
    PowerUpLevels::speedIncreasePercentage = 0.25f;
});
}  // namespace

}  // namespace game
