/*
 * Tests UTF-8 decoding and the placing of glyphs: wrapping, alignment, truncation and colour tags.
 * The layout tests go through Layout, which plugs in the made-up widths of Advance, so expected
 * positions can be worked out by hand and no font is needed. Lines then turns the glyphs back into
 * strings, one per line, using only their y.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>


namespace engine {
namespace {

// Every character 10 wide, ideographs 20, so line widths are easy to read.
float Advance(char32_t c) { return c >= 0x2E80 ? 20.f : 10.f; }

std::vector<LaidGlyph> Layout(std::string_view text, TextLayoutSettings s) { return LayoutText(text, s, Advance); }

// The text of each line, top to bottom (ASCII only).
std::vector<std::string> Lines(const std::vector<LaidGlyph>& glyphs) {
    std::vector<std::string> lines;
    // Starts above any real baseline so the first glyph opens a line. Since y falls from line to
    // line, each lower glyph opens another, and an empty line, having no glyphs, leaves no entry.
    float y = 1e30f;
    for (const LaidGlyph& g : glyphs) {
        if (g.y < y) lines.emplace_back(), y = g.y;
        lines.back().push_back(g.codepoint < 0x80 ? static_cast<char>(g.codepoint) : '#');
    }
    return lines;
}

// Every byte that can't be decoded yields its own U+FFFD and decoding resumes at the next byte, so
// a lone lead byte does not swallow the letter after it. Some literals are split in two because a
// hex escape would otherwise take in a following a or b.
TEST(DecodeUtf8, WellFormedSequencesAndEachBadByteAsReplacement) {
    struct Case {
        const char* text;
        std::u32string expected;
    } cases[] = {
        {"aZ", U"aZ"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"a\xFF" "b", U"a\uFFFDb"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},                // cut off at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},      // a surrogate half
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xE4" "a", U"\uFFFDa"},                      // lead without its continuation
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

TEST(LayoutText, WrapsAtSpacesThenInsideWordsTooLongForALine) {
    TextLayoutSettings s;
    // Room for five characters of 10. "aaa bbb" would need 70 and breaks, while "aa bb" takes 50
    // and stays whole.
    s.rect = Rect(0, 0, 55, 100);
    EXPECT_EQ(Lines(Layout("aaa bbb ccc", s)), (std::vector<std::string>{"aaa", "bbb", "ccc"}));
    EXPECT_EQ(Lines(Layout("aa bb  cc", s)), (std::vector<std::string>{"aa bb", "cc"}));
    EXPECT_EQ(Lines(Layout("abcdefghijklm", s)), (std::vector<std::string>{"abcde", "fghij", "klm"}));
    EXPECT_EQ(Lines(Layout("ab\n\ncd", s)), (std::vector<std::string>{"ab", "cd"})) << "an empty line keeps its place";
    // The text after the blank line sits two line heights below the first.
    EXPECT_EQ(Layout("ab\n\ncd", s).back().y, Layout("ab", s).front().y - 2 * s.lineHeight);

    s.wrap = false;
    EXPECT_EQ(Lines(Layout("aaa bbb ccc\nd", s)), (std::vector<std::string>{"aaa bbb ccc", "d"}));
}

TEST(LayoutText, BreaksBetweenIdeographsWithoutSpaces) {
    TextLayoutSettings s;
    s.rect = Rect(0, 0, 45, 100);
    // 开始游戏: 20 each, two to a line; "ok" stays with the ideograph before it when it fits.
    EXPECT_EQ(Lines(Layout("\u5F00\u59CB\u6E38\u620F", s)), (std::vector<std::string>{"##", "##"}));
    // Two ideographs take 40 of 45, so "ok" moves down as a whole. After a single one it ends at
    // 40 and fits.
    EXPECT_EQ(Lines(Layout("\u5F00\u59CBok", s)), (std::vector<std::string>{"##", "ok"}));
    EXPECT_EQ(Lines(Layout("\u5F00ok", s)), (std::vector<std::string>{"#ok"}));
}

// The visible text is 20 wide in a rect from x 10 to 110: centred it starts at 10 + 80 / 2 = 50,
// and on the right at 90. The baseline is 2 below the line's top, so 52 for the upper row. The
// middle row's line has its top at 34, giving 32, and the lower one at 14, giving 12.
TEST(LayoutText, AlignsEachLineInsideTheRectIgnoringTrailingSpaces) {
    struct Case {
        TextAnchor anchor;
        float x, baseline;
    } cases[] = {
        {TextAnchor::UpperLeft, 10, 52},    {TextAnchor::UpperCenter, 50, 52}, {TextAnchor::UpperRight, 90, 52},
        {TextAnchor::MiddleLeft, 10, 32},   {TextAnchor::MiddleCenter, 50, 32}, {TextAnchor::LowerRight, 90, 12},
    };
    for (const Case& c : cases) {
        TextLayoutSettings s;
        s.rect = Rect(10, 4, 100, 50);  // top at 54
        s.lineHeight = 10;
        s.ascent = 2;
        s.alignment = c.anchor;
        auto glyphs = Layout("ab   ", s);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(glyphs[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(glyphs[1].x, c.x + 10) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(glyphs[0].y, c.baseline) << static_cast<int>(c.anchor);
    }
}

TEST(LayoutText, TruncatesLinesBelowTheRectButAlwaysShowsTheFirst) {
    TextLayoutSettings s;
    s.rect = Rect(0, 0, 100, 25);
    s.lineHeight = 10;
    s.truncate = true;
    // Two lines of 10 fit into 25 and a third would need 30. At height 5 not even one fits, yet
    // the first is kept.
    EXPECT_EQ(Lines(Layout("a\nb\nc", s)), (std::vector<std::string>{"a", "b"}));
    s.rect.height = 5;
    EXPECT_EQ(Lines(Layout("a\nb\nc", s)), (std::vector<std::string>{"a"}));
    s.truncate = false;
    EXPECT_EQ(Lines(Layout("a\nb\nc", s)).size(), 3u);
}

TEST(LayoutText, RichTextColoursRunsAndLeavesUnknownTagsAsText) {
    TextLayoutSettings s;
    s.rect = Rect(0, 0, 1000, 100);
    s.richText = true;
    auto glyphs = Layout("<color=#00FF00>a<color=red>b</color>c</color><b>d</b><size=20>e</size><nope>", s);
    // Asserted, as the checks below index the glyphs: a to e are 0 to 4, and the unknown tag's own
    // characters follow them.
    ASSERT_EQ(Lines(glyphs), (std::vector<std::string>{"abcde<nope>"}));
    EXPECT_TRUE(glyphs[0].colored);
    EXPECT_EQ(glyphs[0].color, Color::green());
    EXPECT_EQ(glyphs[1].color, Color::red());
    EXPECT_EQ(glyphs[2].color, Color::green()) << "a closing tag brings back the outer colour";
    EXPECT_FALSE(glyphs[3].colored);
    EXPECT_FLOAT_EQ(glyphs[4].x, 40.f) << "tags take no room";

    s.richText = false;
    EXPECT_EQ(Lines(Layout("<b>x</b>", s)), (std::vector<std::string>{"<b>x</b>"}));
}

}  // namespace
}  // namespace engine
