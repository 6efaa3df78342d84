#pragma once

#include <string_view>

namespace engine {

// Linear RGBA. Channels may go above 1 (for glow and tinting); only drawing clamps.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // Slightly warm, not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  static Color Lerp(const Color& a, const Color& b, float t);
  static Color LerpUnclamped(const Color& a, const Color& b, float t);
  // Accepts "#RRGGBB" and "#RRGGBBAA" (either case); leaves result untouched on failure.
  static bool TryParseHtml(std::string_view html, Color& result);

  // Perceived brightness.
  float grayscale() const;
  Color Clamped() const;

  friend Color operator+(const Color& x, const Color& y);
  friend Color operator-(const Color& x, const Color& y);
  friend Color operator*(const Color& x, const Color& y);
  friend Color operator*(const Color& c, float f);
  friend Color operator*(float f, const Color& c);
  friend Color operator/(const Color& c, float f);
  // Approximate, so colours that went through blending still compare equal.
  friend bool operator==(const Color& x, const Color& y);
};

}  // namespace engine
