/*
 * Registers the probe component in one source file, outside the header.
 */
#include "tests/game/publisher/publisher_test_support.h"

namespace game_test {
ENGINE_REGISTER_COMPONENT(HostAnswerProbe);
}  // namespace game_test
