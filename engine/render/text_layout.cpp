/*
 * Turns UTF-8 text into positioned glyphs in stages. DecodeUtf8 produces code points, Style strips
 * the rich-text tags and gives each remaining character its colour, BreakLines cuts the result
 * into index ranges, and LayoutText aligns those ranges in the rect. The line ranges index the
 * styled characters, not the input bytes, so that vector must stay unchanged once lines are
 * broken. The caller's advance function is the only source of widths.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Styled {
    char32_t codepoint;
    bool colored;
    Color color;
};

// A half-open range: end is one past the last character, so an empty line has begin == end.
struct Line {
    size_t begin, end;
};

// Ideographs, kana, hangul and full-width forms: a line may break on either side of these.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool NamedColor(std::string_view name, Color& out) {
    static const std::pair<std::string_view, Color> kNames[] = {
        {"white", Color::white()}, {"black", Color::black()},     {"red", Color::red()},
        {"green", Color::green()}, {"blue", Color::blue()},       {"yellow", Color::yellow()},
        {"cyan", Color::cyan()},   {"magenta", Color::magenta()}, {"grey", Color::grey()},
        {"gray", Color::gray()}};
    for (auto& [n, c] : kNames)
        if (n == name) return out = c, true;
    return Color::TryParseHtml(name, out);
}

// A tag this text understands changes the colour stack and is not drawn; anything else is plain text.
bool ApplyTag(std::u32string_view tag, std::vector<Color>& colors) {
    std::string ascii;
    for (char32_t c : tag) {
        if (c > 0x7F) return false;
        // Quotes are dropped, so color="red" and color=red read the same.
        if (c != '"' && c != '\'') ascii.push_back(static_cast<char>(c));
    }
    if (ascii == "b" || ascii == "/b" || ascii == "i" || ascii == "/i" || ascii == "/size") return true;
    if (ascii.rfind("size=", 0) == 0) return true;
    if (ascii == "/color") {
        // A closing tag with nothing open is swallowed without effect.
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    Color c;
    if (ascii.rfind("color=", 0) == 0 && NamedColor(std::string_view(ascii).substr(6), c)) {
        colors.push_back(c);
        return true;
    }
    return false;
}

// Colours nest: in "<color=red>a<color=blue>b</color>c", a is red, b blue and c red again. When a
// tag isn't understood only its '<' is emitted and scanning goes on with the next character, so
// "<<b>" draws one '<' and still drops the inner tag.
std::vector<Styled> Style(const std::u32string& text, bool richText) {
    std::vector<Styled> out;
    std::vector<Color> colors;
    for (size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::u32string::npos &&
                ApplyTag(std::u32string_view(text).substr(i + 1, close - i - 1), colors)) {
                i = close;
                continue;
            }
        }
        out.push_back({text[i], !colors.empty(), colors.empty() ? Color() : colors.back()});
    }
    return out;
}

std::vector<Line> BreakLines(const std::vector<Styled>& chars, float maxWidth, bool wrap,
                             const std::function<float(char32_t)>& advance) {
    std::vector<Line> lines;
    size_t start = 0, breakAt = 0;
    float width = 0.f;
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].codepoint;
        if (c == '\n') {
            lines.push_back({start, i});
            // The newline belongs to neither line. Text that ends in one therefore gets a last,
            // empty line.
            start = breakAt = i + 1;
            width = 0.f;
            continue;
        }
        if (i > start && (BreaksAround(c) || BreaksAround(chars[i - 1].codepoint))) breakAt = i;
        width += advance(c);
        // Spaces may hang past the edge without causing a break, and i > start keeps at least one
        // character on each line, however narrow the rect.
        if (wrap && c != ' ' && i > start && width > maxWidth) {
            // With width 5 and an advance of 1, "ab cdef" overflows at 'e'; breakAt is 3, so the
            // line takes "ab " and the next starts at 'c'. If no break was found since start, the
            // word itself is cut before i.
            size_t cut = breakAt > start ? breakAt : i;
            lines.push_back({start, cut});
            start = breakAt = cut;
            width = 0.f;
            // The characters from the cut up to i move to the new line, so their width is counted
            // again.
            for (size_t k = cut; k <= i; ++k) width += advance(chars[k].codepoint);
        }
        if (c == ' ') breakAt = i + 1;
    }
    // Pushed even when nothing is left, so the result is never empty; LayoutText needs that for
    // its clamp to at least one line.
    lines.push_back({start, chars.size()});
    return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3
        // following bytes. For 0xC3 0xA9 that is 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // The smallest value that needs each length, which rejects overlong forms: 0xC0 0x80
        // decodes to 0, below 0x80.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Moves on by one byte only, so a valid character right after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::vector<LaidGlyph> LayoutText(std::string_view utf8, const TextLayoutSettings& s,
                                  const std::function<float(char32_t)>& advance) {
    std::vector<Styled> chars = Style(DecodeUtf8(utf8), s.richText);
    std::vector<Line> lines = BreakLines(chars, s.rect.width, s.wrap, advance);
    if (s.truncate && s.lineHeight > 0.f) {
        // The half unit absorbs rounding: a height of 47.8 with lines of 16 still fits 3 lines,
        // not 2.
        size_t fit = static_cast<size_t>((s.rect.height + 0.5f) / s.lineHeight);
        lines.resize(std::clamp<size_t>(fit, 1, lines.size()));
    }
    float total = s.lineHeight * static_cast<float>(lines.size());
    // With a height of 100, a total of 32 and an AnchorY of 0.5, the block starts 34 below the top
    // edge. Text taller than the rect makes the difference negative and starts above it.
    float top = s.rect.yMax() - (s.rect.height - total) * (1.f - AnchorY(s.alignment));
    std::vector<LaidGlyph> out;
    for (size_t n = 0; n < lines.size(); ++n) {
        size_t end = lines[n].end;
        while (end > lines[n].begin && chars[end - 1].codepoint == ' ') --end;
        float width = 0.f;
        for (size_t i = lines[n].begin; i < end; ++i) width += advance(chars[i].codepoint);
        float x = s.rect.x + (s.rect.width - width) * AnchorX(s.alignment);
        float y = top - s.ascent - s.lineHeight * static_cast<float>(n);
        for (size_t i = lines[n].begin; i < end; ++i) {
            out.push_back({chars[i].codepoint, x, y, chars[i].colored, chars[i].color});
            x += advance(chars[i].codepoint);
        }
    }
    return out;
}

}  // namespace engine
