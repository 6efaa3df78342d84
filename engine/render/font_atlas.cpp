/*
 * Opens a font from memory with FreeType and bakes glyphs into one square alpha bitmap as they are
 * asked for. Create checks the data and size before constructing; Glyph answers from the map or
 * calls Bake, which packs bitmaps left to right in rows. When no room is left below, Reset clears
 * the pixels and the map, so boxes handed out earlier no longer match the bitmap.
 */
#include "engine/render/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <climits>

namespace engine {

// FreeType checks every table it reads, so a damaged or hostile font file fails to load instead of being read
// out of bounds.
struct FontAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face belongs to the library, so it goes first. Either may be null when Create gives up
    // early.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
}  // namespace

// FreeType reads the caller's memory rather than a copy, so file_ must outlive face_; being
// declared before it, it is destroyed after it.
FontAtlas::FontAtlas(std::shared_ptr<const std::vector<uint8_t>> file, std::unique_ptr<Face> face, float pixelSize)
    : file_(std::move(file)), face_(std::move(face)), pixels_(static_cast<size_t>(kSize) * kSize, 0) {
    FT_Face f = face_->face;
    scale_ = pixelSize / static_cast<float>(f->units_per_EM);
    ascent_ = static_cast<float>(f->ascender) * scale_;
    lineHeight_ = static_cast<float>(std::max<int>(f->height, f->ascender - f->descender)) * scale_;
}

FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Create(std::shared_ptr<const std::vector<uint8_t>> file, float pixelSize,
                                             std::string& error) {
    if (!file || file->empty()) {
        error = "empty font file";
        return nullptr;
    }
    // Written as a negation so that NaN fails too.
    if (!(pixelSize > 0.f)) {
        error = "font size must be above zero";
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) {
        error = "the font library could not start";
        return nullptr;
    }
    if (file->size() > static_cast<size_t>(LONG_MAX) ||
        FT_New_Memory_Face(face->library, file->data(), static_cast<FT_Long>(file->size()), 0, &face->face) != 0) {
        error = "not a font file FreeType can read";
        return nullptr;
    }
    FT_Face f = face->face;
    if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
        error = "the face has no outlines to draw";
        return nullptr;
    }
    // Rounds to whole pixels for FreeType, 12.4 to 12 and 12.5 to 13, while the line metrics use
    // the unrounded size.
    FT_UInt px = static_cast<FT_UInt>(std::clamp(pixelSize, 1.f, 4096.f) + 0.5f);
    if (FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0 || FT_Set_Pixel_Sizes(f, 0, px) != 0) {
        error = "the face has no Unicode character map";
        return nullptr;
    }
    return std::unique_ptr<FontAtlas>(new FontAtlas(std::move(file), std::move(face), pixelSize));
}

float FontAtlas::Advance(char32_t codepoint) {
    FT_Fixed advance = 0;
    FT_UInt index = FT_Get_Char_Index(face_->face, codepoint);
    if (FT_Get_Advance(face_->face, index, kLoadFlags | FT_LOAD_NO_HINTING, &advance) != 0) return 0.f;
    // The advance arrives in 16.16 fixed point: 655360 is 10 pixels.
    return static_cast<float>(advance) / 65536.f;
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

// A glyph FreeType can't draw keeps its advance and shows as a gap.
AtlasGlyph FontAtlas::Bake(char32_t codepoint) {
    AtlasGlyph g;
    g.advance = Advance(codepoint);
    FT_Face f = face_->face;
    FT_UInt index = FT_Get_Char_Index(f, codepoint);
    const FT_Bitmap* bitmap = nullptr;
    if (FT_Load_Glyph(f, index, kLoadFlags | FT_LOAD_RENDER) == 0 && f->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY &&
        f->glyph->bitmap.pitch > 0)
        bitmap = &f->glyph->bitmap;
    if (bitmap) {
        // Crops an oversized glyph to 1022 pixels, so that with a one-pixel gap on both sides it
        // fits an empty atlas.
        g.width = std::min(static_cast<int>(bitmap->width), kSize - 2);
        g.height = std::min(static_cast<int>(bitmap->rows), kSize - 2);
        g.left = static_cast<float>(f->glyph->bitmap_left);
        g.bottom = static_cast<float>(f->glyph->bitmap_top - static_cast<int>(bitmap->rows));
    }
    if (g.width > 0 && g.height > 0) {
        // At pen 1000 a glyph 30 wide would need 1031 columns, so it starts a new row below the
        // tallest glyph of this one.
        if (penX_ + g.width + 1 > kSize) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        // Reset moves the pen, so the position is read after it; this glyph then becomes the first
        // in the cleared bitmap.
        if (penY_ + g.height + 1 > kSize) Reset();
        g.x = penX_;
        g.y = penY_;
        for (int row = 0; row < g.height; ++row)
            std::copy_n(bitmap->buffer + static_cast<size_t>(row) * bitmap->pitch, g.width,
                        &pixels_[static_cast<size_t>(g.y + row) * kSize + g.x]);
        penX_ += g.width + 1;
        rowHeight_ = std::max(rowHeight_, g.height);
        ++version_;
    }
    // Stored after any Reset, which would have emptied the map. Glyphs with nothing to draw are
    // stored too, so they aren't loaded again on the next request.
    glyphs_[codepoint] = g;
    return g;
}

}  // namespace engine
