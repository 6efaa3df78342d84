/*
 * Picks one entry of a list of floats at random, and writes the whole list as comma-separated
 * text.
 */
#include "game/core/float_group_range.h"

#include "engine/math/random.h"
#include "game/core/format.h"

namespace game {

float FloatGroupRange::Get() const {
    if (value.empty()) return 0.f;
    // The integer draw excludes its upper bound, so size() never comes out.
    return value[engine::Random::Range(0, static_cast<int>(value.size()))];
}

std::string FloatGroupRange::ToString() const {
    if (value.empty()) return "FloatGroupRange with no values";
    std::string text = "FloatGroupRange with values: ";
    for (size_t i = 0; i < value.size(); ++i) text += Format::Number(value[i]) + (i + 1 < value.size() ? ", " : "");
    return text;
}

}  // namespace game
