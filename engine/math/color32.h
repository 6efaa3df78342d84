#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace engine {

// 8-bit RGBA, the form pixels and vertex colours are stored in.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  // Both ways implicit, so either form can be passed where the other is taken. From a Color
  // the channels are clamped to [0, 1] and rounded to the nearest step.
  Color32(const Color& c);
  operator Color() const;

  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
