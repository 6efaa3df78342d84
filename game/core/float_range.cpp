/*
 * Draws a random float between two stored bounds, and prints both in shortest round-trip form,
 * such as Min=0.5.
 */
#include "game/core/float_range.h"

#include "engine/math/random.h"
#include "game/core/format.h"

namespace game {

float FloatRange::Get() const { return engine::Random::Range(min, max); }

std::string FloatRange::ToString() const {
    return "[FloatRange: Min=" + Format::Number(min) + ", Max=" + Format::Number(max) + "]";
}

}  // namespace game
