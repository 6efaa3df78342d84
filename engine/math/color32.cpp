/*
 * Converts between float and byte channels; rounding to the nearest step brings a byte back
 * unchanged after a trip through Color, and 0.5 becomes 128.
 */
#include "engine/math/color32.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace engine
