/*
 * Checks that sprites and fonts are found by bare name in a content folder written to disk for
 * each test. The fixture fills the folder first, then starts a Runtime pointed at it, and TearDown
 * deletes it again. The tests only ask Assets for names and compare what comes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/font.h"
#include "engine/render/sprite.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class UiAssetsTest : public ::testing::Test {
protected:
    static fs::path MakeContent() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        fs::path dir = fs::temp_directory_path() / ("ui_assets_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sprites");
        fs::create_directories(dir / "fonts");
        std::ofstream(dir / "sprites" / "icon.json") << R"({"texture": "atlas", "rect": [0, 32, 16, 16], "border": [2, 2, 2, 2]})";
        std::ofstream(dir / "sprites" / "broken.json") << R"({"rect": [1, 2]})";
        std::ofstream(dir / "fonts" / "Title.ttf") << "";
        return dir;
    }
    // Must stay declared above rt: members initialise in declaration order, and rt takes its
    // content path from dir.
    fs::path dir = MakeContent();
    Runtime rt{RuntimeOptions{1.f / 60.f, 1, "", dir.string()}};
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(UiAssetsTest, SpritesAndFontsLoadByNameFromContent) {
    auto icon = Assets::Load<Sprite>("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->textureName, "atlas");
    EXPECT_EQ(icon->rect, Rect(0, 32, 16, 16));
    EXPECT_EQ(icon->border, Vector4(2.f));
    EXPECT_EQ(Assets::Load<Font>("Title")->path, (dir / "fonts" / "Title.ttf").string());
    EXPECT_EQ(Assets::Load<Font>("Arial")->path, "") << "the built-in face";
}

TEST_F(UiAssetsTest, MissingBrokenOrEscapingNamesGiveNothing) {
    LogCapture log;
    EXPECT_FALSE(Assets::Load<Sprite>("broken"));
    EXPECT_TRUE(log.Contains("broken.json"));
    EXPECT_FALSE(Assets::Load<Sprite>("nothing"));
    // Joined to the sprites folder this would lead back to the icon.json that does exist, so the
    // refusal is about the name, not an absent file.
    EXPECT_FALSE(Assets::Load<Sprite>("../sprites/icon"));
    EXPECT_FALSE(Assets::Load<Font>("../fonts/Title"));
}

}  // namespace
