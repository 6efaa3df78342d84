#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A glyph in the atlas: its pixel box there and where it sits from the pen (y up from the baseline).
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas, y down from its top row
    float left = 0.f, bottom = 0.f;           // offset of the box's bottom-left corner from the pen
    float advance = 0.f;
};

// One font face at one pixel size, with its glyphs baked on first use into a square alpha bitmap.
// When the bitmap is full it starts over (generation() changes), so callers take glyphs again after baking.
class FontAtlas {
public:
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The first face of a font file's bytes (.ttf, .otf or a .ttc collection), read through FreeType; null with
    // a reason on bad data. The atlas keeps the bytes alive.
    static std::unique_ptr<FontAtlas> Create(std::shared_ptr<const std::vector<uint8_t>> file, float pixelSize,
                                             std::string& error);

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    float Advance(char32_t codepoint);
    AtlasGlyph Glyph(char32_t codepoint);

    int size() const { return kSize; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Bumps whenever pixels change.
    uint64_t version() const { return version_; }
    uint64_t generation() const { return generation_; }

private:
    struct Face;
    static constexpr int kSize = 1024;

    FontAtlas(std::shared_ptr<const std::vector<uint8_t>> file, std::unique_ptr<Face> face, float pixelSize);
    AtlasGlyph Bake(char32_t codepoint);
    void Reset();

    std::shared_ptr<const std::vector<uint8_t>> file_;
    std::unique_ptr<Face> face_;
    float scale_ = 1.f, ascent_ = 0.f, lineHeight_ = 0.f;
    std::vector<uint8_t> pixels_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    uint64_t version_ = 1, generation_ = 0;
};

}  // namespace engine
