#include "engine/render/font_atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::shared_ptr<const std::vector<uint8_t>> Bytes(std::vector<uint8_t> bytes) {
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

TEST(FontAtlas, RefusesDataThatIsNoReadableFont) {
    std::vector<uint8_t> header = {0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // nine tables, none there
    std::vector<uint8_t> collection = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 16};  // font past the end
    for (auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{'j', 'u', 'n', 'k'}, header, collection}) {
        std::string error;
        EXPECT_EQ(FontAtlas::Create(Bytes(bytes), 16.f, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_EQ(FontAtlas::Create(nullptr, 16.f, error), nullptr);
}

// The one font the window build relies on; without the package the case has nothing to read.
TEST(FontAtlas, BakesGlyphsOfTheDefaultFaceOnceWithRoomBetweenThem) {
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no " << kSystemFont;
    std::ifstream in(kSystemFont, std::ios::binary);
    auto file = Bytes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    std::string error;
    auto atlas = FontAtlas::Create(file, 20.f, error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_GT(atlas->lineHeight(), atlas->ascent());
    uint64_t before = atlas->version();
    AtlasGlyph a = atlas->Glyph(U'A'), zhong = atlas->Glyph(U'\u4E2D'), space = atlas->Glyph(U' ');
    EXPECT_GT(atlas->version(), before);
    EXPECT_GT(a.width, 0);
    EXPECT_GT(zhong.width, 0) << "the face carries Chinese";
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 0.f);
    EXPECT_GE(zhong.x, a.x + a.width + 1) << "glyphs don't touch";
    uint64_t baked = atlas->version();
    EXPECT_EQ(atlas->Glyph(U'A').x, a.x);
    EXPECT_EQ(atlas->version(), baked) << "a glyph is baked once";
}

}  // namespace
}  // namespace engine
