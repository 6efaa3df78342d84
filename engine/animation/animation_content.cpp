/*
 * Turns JSON numbers into floats and checks keys and ranges, throwing std::runtime_error on a bad
 * one. JsonFloat lets an out-of-range number through as infinity, so a reader pairs it with one of
 * the Require checks, which put the caller's field path in front of the message.
 */
#include "engine/animation/animation_content.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

[[noreturn]] void Refuse(const std::string& where, const std::string& what, float value) {
    throw std::runtime_error(where + ": " + what + ", got " + Text(value));
}

}  // namespace

float JsonFloat(const nlohmann::json& number, const std::string& where) {
    if (!number.is_number()) throw std::runtime_error(where + ": expected a number");
    // Read as a double first so that the size can be tested before narrowing: 1e39 fits a double
    // but not a float, and comes out as infinity.
    double d = number.get<double>();
    // Narrowing an out-of-range double is undefined; name it infinity instead.
    if (std::abs(d) > std::numeric_limits<float>::max()) return std::copysign(std::numeric_limits<float>::infinity(), d);
    return static_cast<float>(d);
}

void RequireKnownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known) {
    for (auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) throw std::runtime_error(key + ": unknown key");
}

void RequireFinite(float value, const std::string& where) {
    if (!std::isfinite(value)) Refuse(where, "must be a finite number", value);
}

void RequireAbove0(float value, const std::string& where) {
    if (!(std::isfinite(value) && value > 0.f)) Refuse(where, "must be a finite number above 0", value);
}

void RequireNotNegative(float value, const std::string& where) {
    if (!(std::isfinite(value) && value >= 0.f)) Refuse(where, "must be a finite number of at least 0", value);
}

void RequireBetween(float value, float min, float max, const std::string& where) {
    // Negated so that a NaN, which fails both comparisons, is refused too. Both ends are allowed:
    // 0 and 2 pass for the range 0 to 2.
    if (!(value >= min && value <= max))
        Refuse(where, "must be between " + Text(min) + " and " + Text(max), value);
}

}  // namespace engine
