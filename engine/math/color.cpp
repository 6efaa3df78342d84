/*
 * Does colour arithmetic channel by channel, with alpha treated like the other three, plus hex
 * parsing. Lerp limits only t and then uses the operators. These do not clamp, so results may
 * leave the range 0 to 1 until Clamped is called.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
  return a + (b - a) * t;
}

bool Color::TryParseHtml(std::string_view html, Color& result) {
  if (html.empty() || html.front() != '#') return false;
  const std::string_view digits = html.substr(1);
  if (digits.size() != 6 && digits.size() != 8) return false;
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  // from_chars stops at the first non-hex character, so "12G456" parses in part and is caught by
  // the stop test.
  if (error != std::errc() || stop != end) return false;
  // Six digits get an opaque alpha as the low byte: FF8000 becomes FF8000FF, so the same shifts
  // serve both lengths.
  if (digits.size() == 6) value = (value << 8) | 0xFFu;
  const auto channel = [value](int shift) { return ((value >> shift) & 0xFFu) / 255.0f; };
  result = Color(channel(24), channel(16), channel(8), channel(0));
  return true;
}

float Color::grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

Color Color::Clamped() const {
  return {Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(b), Mathf::Clamp01(a)};
}

Color operator+(const Color& x, const Color& y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

Color operator-(const Color& x, const Color& y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

Color operator*(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }

Color operator*(float f, const Color& c) { return c * f; }

Color operator/(const Color& c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }

bool operator==(const Color& x, const Color& y) {
  const Color d = x - y;
  // Colours less than about 0.00001 apart count as equal; one 8-bit step, 1/255, is well outside
  // that.
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace engine
