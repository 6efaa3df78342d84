#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// Code points of UTF-8 text; each byte that starts no well-formed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// One character placed: the start of its baseline, in the rect's space (y up), with its rich-text colour.
struct LaidGlyph {
    char32_t codepoint = 0;
    float x = 0.f, y = 0.f;
    bool colored = false;
    Color color;
};

struct TextLayoutSettings {
    Rect rect;
    float lineHeight = 16.f;  // baseline to baseline
    float ascent = 12.f;      // line top to baseline
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // break lines that grow wider than the rect
    bool truncate = false;    // drop lines below the rect (the first line always shows)
    bool richText = false;    // <b>, <i>, <size=n> are dropped, <color=...> colours
};

// Lays text out in lines: breaks at '\n', and when wrapping at spaces or around CJK characters (inside a word
// only when the word alone is too wide); each line aligned inside the rect without its trailing spaces.
std::vector<LaidGlyph> LayoutText(std::string_view utf8, const TextLayoutSettings& settings,
                                  const std::function<float(char32_t)>& advance);

}  // namespace engine
