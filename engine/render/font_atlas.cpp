#include "engine/render/font_atlas.h"

#include <algorithm>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

namespace {

uint32_t ReadBig(const std::vector<uint8_t>& d, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | d[at + i];
    return v;
}

// stb_truetype trusts its input, so the font's header and table directory, and every table, must lie in the file.
bool TablesFit(const std::vector<uint8_t>& d, size_t offset) {
    if (offset + 12 > d.size()) return false;
    size_t tables = ReadBig(d, offset + 4, 2);
    if (offset + 12 + 16 * tables > d.size()) return false;
    for (size_t t = 0; t < tables; ++t) {
        size_t entry = offset + 12 + 16 * t;
        uint64_t start = ReadBig(d, entry + 8, 4), length = ReadBig(d, entry + 12, 4);
        if (start + length > d.size()) return false;
    }
    return true;
}

}  // namespace

struct FontAtlas::Face {
    stbtt_fontinfo info;
};

FontAtlas::FontAtlas(std::shared_ptr<const std::vector<uint8_t>> file, std::unique_ptr<Face> face, float pixelSize)
    : file_(std::move(file)), face_(std::move(face)), pixels_(static_cast<size_t>(kSize) * kSize, 0) {
    scale_ = stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    lineHeight_ = static_cast<float>(ascent - descent + gap) * scale_;
}

FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Create(std::shared_ptr<const std::vector<uint8_t>> file, float pixelSize,
                                             std::string& error) {
    if (!file || file->empty()) {
        error = "empty font file";
        return nullptr;
    }
    if (!(pixelSize > 0.f)) {
        error = "font size must be above zero";
        return nullptr;
    }
    int offset = file->size() >= 16 ? stbtt_GetFontOffsetForIndex(file->data(), 0) : -1;
    auto face = std::make_unique<Face>();
    if (offset < 0 || !TablesFit(*file, static_cast<size_t>(offset)) ||
        !stbtt_InitFont(&face->info, file->data(), offset)) {
        error = "not a font file stb_truetype can read";
        return nullptr;
    }
    return std::unique_ptr<FontAtlas>(new FontAtlas(std::move(file), std::move(face), pixelSize));
}

float FontAtlas::Advance(char32_t codepoint) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * scale_;
}

AtlasGlyph FontAtlas::Glyph(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    return it != glyphs_.end() ? it->second : Bake(codepoint);
}

void FontAtlas::Reset() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    glyphs_.clear();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    ++generation_;
    ++version_;
}

AtlasGlyph FontAtlas::Bake(char32_t codepoint) {
    int c = static_cast<int>(codepoint);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face_->info, c, scale_, scale_, &x0, &y0, &x1, &y1);
    AtlasGlyph g;
    g.advance = Advance(codepoint);
    g.width = std::min(x1 - x0, kSize - 2);
    g.height = std::min(y1 - y0, kSize - 2);
    g.left = static_cast<float>(x0);
    g.bottom = static_cast<float>(-y1);
    if (g.width > 0 && g.height > 0) {
        if (penX_ + g.width + 1 > kSize) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + g.height + 1 > kSize) Reset();
        g.x = penX_;
        g.y = penY_;
        stbtt_MakeCodepointBitmap(&face_->info, &pixels_[static_cast<size_t>(g.y) * kSize + g.x], g.width, g.height,
                                  kSize, scale_, scale_, c);
        penX_ += g.width + 1;
        rowHeight_ = std::max(rowHeight_, g.height);
        ++version_;
    }
    glyphs_[codepoint] = g;
    return g;
}

}  // namespace engine
