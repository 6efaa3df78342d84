/*
 * Pins down how colours are parsed, combined and converted. Float colours may leave the 0 to 1
 * range during arithmetic and are brought back by Clamped() or by conversion to the byte-based
 * Color32.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include "engine/math/color32.h"

namespace engine {
namespace {

// Each pair of digits is divided by 255: 0x33 is 51 and gives 0.2, 0x80 is 128 and gives 128/255.
// Six digits imply an alpha of 1, and letter case does not matter.
TEST(ColorParseHtml, ReadsSixAndEightDigitHex) {
  struct Case {
    const char* html;
    Color expected;
  };
  const Case cases[] = {{"#FF0000", Color::red()},
                        {"#00ff0080", Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f)},
                        {"#FFFFFF00", Color(1.0f, 1.0f, 1.0f, 0.0f)},
                        {"#336699", Color(0.2f, 0.4f, 0.6f, 1.0f)}};
  for (const Case& c : cases) {
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtml(c.html, parsed)) << c.html;
    EXPECT_EQ(parsed, c.expected) << c.html;
  }
}

TEST(ColorParseHtml, RejectsMalformedAndLeavesResultAlone) {
  // The signed and spaced strings matter because the usual number-parsing functions accept a
  // leading sign or blank, so a parser built on them needs its own digit check.
  const char* bad[] = {"", "#", "FF0000", "#FF00", "#FF0000F", "#GG0000", "#+F0000", "#-F0000",
                       "#FF 000", "#FF0000FF00", "red"};
  for (const char* html : bad) {
    // Starting from a colour that no input spells out shows that a failed parse writes nothing,
    // not even the channels read before the bad digit.
    Color result = Color::cyan();
    EXPECT_FALSE(Color::TryParseHtml(html, result)) << html;
    EXPECT_EQ(result, Color::cyan()) << html;
  }
}

// Alpha takes part in the arithmetic like any other channel: red plus green has alpha 2, and white
// minus red has alpha 0. Note that Color() is fully transparent, while the three-argument
// constructor sets alpha to 1.
TEST(ColorArithmetic, KeepsValuesAboveOneUntilClamped) {
  const Color bright = Color::white() * 2.0f;
  EXPECT_EQ(bright, Color(2.0f, 2.0f, 2.0f, 2.0f));
  EXPECT_EQ(bright.Clamped(), Color::white());
  EXPECT_EQ(Color(-1.0f, 0.5f, 3.0f, 0.2f).Clamped(), Color(0.0f, 0.5f, 1.0f, 0.2f));
  EXPECT_EQ(Color::red() + Color::green(), Color(1.0f, 1.0f, 0.0f, 2.0f));
  EXPECT_EQ(Color::white() - Color::red(), Color(0.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(Color::gray() * Color::red(), Color(0.5f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(0.5f * Color::white(), Color::white() / 2.0f);
  EXPECT_EQ(Color(), Color::clear());
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
  EXPECT_EQ(Color::grey(), Color::gray());
}

TEST(ColorArithmetic, LerpClampsUnlessUnclamped) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -1.0f), Color::black());
  // At t = 2 the colour channels run on from 0 past 1 to 2; alpha is 1 at both ends and therefore
  // stays 1.
  EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f), Color(2.0f, 2.0f, 2.0f, 1.0f));
}

TEST(Color32Conversion, ClampsRoundsAndConvertsBack) {
  // Converts implicitly, clamping first: 1.5 becomes 255 and -0.2 becomes 0. Then it rounds: 0.5 *
  // 255 = 127.5 gives 128, and 0.498 * 255 = 126.99 gives 127 where truncation would give 126.
  const Color32 bytes = Color(1.5f, -0.2f, 0.5f, 1.0f);
  EXPECT_EQ(bytes, Color32(255, 0, 128, 255));
  EXPECT_EQ(Color32(Color(0.999f, 0.001f, 0.498f, 0.0f)), Color32(255, 0, 127, 0));
  const Color back = Color32(51, 102, 153, 255);
  EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 1.0f));
}

}  // namespace
}  // namespace engine
