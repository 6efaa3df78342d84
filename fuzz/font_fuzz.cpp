// Feeds the font reader: the input is a font file's bytes; a face that reads has its metrics taken and a few
// glyphs (Latin, digits, CJK, the replacement character and ones it lacks) measured and baked into its atlas.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/font_atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    std::string error;
    auto atlas = engine::FontAtlas::Create(file, 24.f, error);
    if (!atlas) return 0;
    atlas->ascent();
    atlas->lineHeight();
    for (char32_t c : {U'A', U'g', U'0', U' ', U'\u4e2d', U'\ufffd', U'\0', U'\U0010ffff'}) {
        atlas->Advance(c);
        atlas->Glyph(c);
    }
    return 0;
}
