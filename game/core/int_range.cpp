/*
 * Draws a random integer from two stored bounds, and prints both as decimal text.
 */
#include "game/core/int_range.h"

#include "engine/math/random.h"

namespace game {

int IntRange::Get() const { return engine::Random::Range(min, max); }

std::string IntRange::ToString() const {
    return "[IntRange: Min=" + std::to_string(min) + ", Max=" + std::to_string(max) + "]";
}

}  // namespace game
