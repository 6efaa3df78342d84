/*
 * Checks that font data either loads into a glyph atlas or is refused with a reason, and that the
 * cache above it falls back and reports sensibly. FontAtlas is fed junk, a real font and damaged
 * copies of that font; glyphs are baked when first asked for, which the version number makes
 * visible. FontAtlasCache is then given broken and missing files beside the real face. Tests that
 * need the system font skip when it isn't installed.
 */
#include "engine/render/font_atlas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/render/font_atlas_cache.h"

namespace engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::shared_ptr<const std::vector<uint8_t>> Bytes(std::vector<uint8_t> bytes) {
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

TEST(FontAtlas, RefusesDataThatIsNoReadableFont) {
    // Bytes 4 and 5 hold the table count, 9. Each table entry takes 16 bytes after the 12-byte
    // header, and just 4 bytes are left.
    std::vector<uint8_t> header = {0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // nine tables, none there
    // Announces one font at offset 16, which is exactly the length of the data, so not even its
    // first byte can be read.
    std::vector<uint8_t> collection = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 16};  // font past the end
    for (auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{'j', 'u', 'n', 'k'}, header, collection}) {
        std::string error;
        EXPECT_EQ(FontAtlas::Create(Bytes(bytes), 16.f, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_EQ(FontAtlas::Create(nullptr, 16.f, error), nullptr);
}

// Gives an empty vector when the file can't be opened, so callers check that it exists first.
std::vector<uint8_t> SystemFont() {
    std::ifstream in(kSystemFont, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The one font the window build relies on; without the package the case has nothing to read.
TEST(FontAtlas, BakesGlyphsOfTheDefaultFaceOnceWithRoomBetweenThem) {
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no " << kSystemFont;
    auto file = Bytes(SystemFont());
    std::string error;
    auto atlas = FontAtlas::Create(file, 20.f, error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_GT(atlas->lineHeight(), atlas->ascent());
    uint64_t before = atlas->version();
    AtlasGlyph a = atlas->Glyph(U'A'), zhong = atlas->Glyph(U'\u4E2D'), space = atlas->Glyph(U' ');
    EXPECT_GT(atlas->version(), before);
    EXPECT_GT(a.width, 0);
    EXPECT_GT(zhong.width, 0) << "the face carries Chinese";
    // A space has nothing to draw but still moves the pen.
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 0.f);
    // Holds because the two glyphs were baked one after the other into the same row. The empty
    // column keeps a filtered texture read at one glyph's edge from picking up its neighbour.
    EXPECT_GE(zhong.x, a.x + a.width + 1) << "glyphs don't touch";
    uint64_t baked = atlas->version();
    EXPECT_EQ(atlas->Glyph(U'A').x, a.x);
    EXPECT_EQ(atlas->version(), baked) << "a glyph is baked once";
}

// Font files store numbers with the highest byte first: 0, 0, 1, 2 gives 258. Widening each byte
// before the shift keeps a high first byte out of the sign bit of an int. There is no bounds
// check, so at + 3 must lie inside the data.
uint32_t ReadBig32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t{d[at]} << 24 | uint32_t{d[at + 1]} << 16 | uint32_t{d[at + 2]} << 8 | d[at + 3];
}

// Damaged copies of a real font either refuse to load or draw without reading outside the file (the
// sanitizer build sees any such read).
TEST(FontAtlas, DamagedFontsFailCleanlyOrStillDraw) {
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no " << kSystemFont;
    const std::vector<uint8_t> font = SystemFont();
    size_t face = ReadBig32(font, 12);  // the collection's first face: its table directory
    size_t tables = uint32_t{font[face + 4]} << 8 | font[face + 5];
    std::vector<std::pair<std::string, std::vector<uint8_t>>> damaged;
    for (size_t cut : {size_t{64}, size_t{4096}, font.size() / 2}) {
        damaged.emplace_back("cut at " + std::to_string(cut), std::vector<uint8_t>(font.begin(), font.begin() + cut));
    }
    for (size_t t = 0; t < tables; ++t) {
        std::vector<uint8_t> copy = font;
        // Table entries are 16 bytes each, after the face's 12-byte header: tag at 0, offset at 8,
        // length at 12. The third entry (t = 2) thus starts at face + 44. Table offsets count from
        // the start of the file, not from the face.
        size_t entry = face + 12 + 16 * t, start = ReadBig32(font, entry + 8), length = ReadBig32(font, entry + 12);
        std::string tag(font.begin() + entry, font.begin() + entry + 4);
        // Scramble the start of each table: counts and offsets inside it now point anywhere.
        for (size_t i = 0; i < std::min<size_t>(length, 64); ++i) copy[start + i] = static_cast<uint8_t>(0xA5 ^ (i * 37));
        // One table is damaged per copy, so the trace names the table whose reading went wrong.
        damaged.emplace_back("scrambled " + tag, std::move(copy));
    }
    for (auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        std::string error;
        // Moves the bytes out of the list, so each damaged copy can be used once.
        auto atlas = FontAtlas::Create(Bytes(std::move(bytes)), 18.f, error);
        if (!atlas) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        // Loading may succeed with the damage still unnoticed; asking for glyphs is what makes the
        // outlines and lookup tables get read. Whatever comes back must lie within the square
        // atlas.
        for (char32_t c : {U'A', U'g', U'\u4E2D', U'\u6587', U'?'}) {
            AtlasGlyph g = atlas->Glyph(c);
            EXPECT_LE(g.x + g.width, atlas->size());
            EXPECT_LE(g.y + g.height, atlas->size());
        }
    }
}

class FontAtlasCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no " << kSystemFont;
        // The process id keeps test runs going on at the same time from sharing, and deleting, one
        // directory.
        dir = std::filesystem::temp_directory_path() / ("font_cache_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Broken.ttf") << "this is no font";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

TEST_F(FontAtlasCacheTest, ABrokenOrMissingFontIsReportedOnceAndItsTextsUseTheDefaultFace) {
    FontAtlasCache cache(kSystemFont);
    FontAtlas* face = cache.Get("", 14.f);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(cache.Get(kSystemFont, 14.2f), face) << "one atlas per whole pixel size";
    EXPECT_NE(cache.Get("", 20.f), face);
    // Each name is asked for three times at two sizes, yet one error is expected: the failure is
    // remembered for the file, not for each size. The log capture is made anew for each name, so
    // the counts don't add up.
    for (const char* name : {"Broken.ttf", "Missing.ttf"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(cache.Get(Path(name), 14.f), face);
        EXPECT_EQ(cache.Get(Path(name), 20.f), cache.Get("", 20.f));
        EXPECT_EQ(cache.Get(Path(name), 14.f), face);
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains("font " + Path(name) + ": "));
    }
}

TEST_F(FontAtlasCacheTest, WithoutAUsableDefaultFaceTextIsLeftOutAndReportedOnce) {
    FontAtlasCache cache(Path("Broken.ttf"));
    LogCapture log;
    EXPECT_EQ(cache.Get("", 14.f), nullptr);
    EXPECT_EQ(cache.Get("", 20.f), nullptr);
    // The missing file reports its own error, then falls back to the default face, whose failure
    // was already reported by the first call. That makes two errors from three calls.
    EXPECT_EQ(cache.Get(Path("Missing.ttf"), 14.f), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 2) << "the default face and the missing file, once each";
}

}  // namespace
}  // namespace engine
