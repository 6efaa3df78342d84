#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/services/files.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locator.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_manager.h"
#include "tests/engine/services/game_process.h"
#include "tests/engine/services/temp_folder.h"
#include "tests/engine/window/xvfb_display.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kSettleSeconds = 2.f;  // past the menu's arrival, so fades are over in both runs

// What a button label should look like in the picture: its text, its screen rect and its colour.
struct Label {
    std::string text;
    Rect rect;  // screen pixels, origin bottom left
    Color color;
};

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// The labels of the menu's buttons as the game lays them out, from the splash on.
std::vector<Label> MenuLabels(float& seconds) {
    Runtime rt;
    Screen::SetResolution(kWidth, kHeight);
    std::string error;
    EXPECT_TRUE(Content::Install(error)) << error;
    SceneManager::LoadScene(0);
    EXPECT_TRUE(rt.RunUntil([] { return SceneManager::GetActiveScene().name == "Menu"; }, 20.f))
        << "the splash never moves on to the menu";
    rt.RunSeconds(kSettleSeconds);
    seconds = static_cast<float>(rt.clock.unscaledTime);
    std::vector<Label> labels;
    auto* ui = game::Locator::Get<game::UIManager>();
    if (!ui || !ui->m_MenuCanvas) return labels;
    for (Text* text : ui->m_MenuCanvas->GetComponentsInChildren<Text>()) {
        Transform* parent = text->transform()->parent();
        if (!text->isActiveAndEnabled() || text->text.empty() || !parent) continue;
        if (!parent->gameObject()->GetComponent<game::UIButton>()) continue;
        labels.push_back({text->text, text->rectTransform()->worldRect(), text->drawColor()});
    }
    return labels;
}

}  // namespace

// The window build draws the menu: each button's text is in the picture where the layout puts it, standing out
// from what is around its strokes.
TEST(WindowScreenshotScenario, TheMenuShowsItsButtonTextWhereTheLayoutPutsIt) {
    if (!Files::Exists(engine_test::GameExecutable())) GTEST_SKIP() << "voxel-shooter is not built next to the tests";
    engine_test::XvfbDisplay x(kWidth, kHeight);
    if (!x.running()) GTEST_SKIP() << "no X server could be started: " << x.why();
    float seconds = 0.f;
    std::vector<Label> labels = MenuLabels(seconds);
    ASSERT_FALSE(labels.empty()) << "the menu has no button with a label";

    engine_test::TempFolder scratch;
    std::string shot = scratch / "menu.png";
    auto game = engine_test::RunGame({"--windowed", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                      "--seconds", std::to_string(seconds), "--screenshot", shot,
                                      "--data-dir", scratch.path()},
                                     // D-Bus and the GL driver keep allocations for the process's life; a
                                     // sanitizer build would call them leaks and fail the run.
                                     {"DISPLAY=" + x.display(), "LIBGL_ALWAYS_SOFTWARE=1", "ASAN_OPTIONS=detect_leaks=0"},
                                     120);
    ASSERT_TRUE(game);
    ASSERT_EQ(game->exitCode, 0) << game->errors;
    std::shared_ptr<Texture2D> picture = Texture2D::LoadFile(shot, "menu");
    ASSERT_TRUE(picture) << "no PNG at " << shot;
    ASSERT_EQ(picture->width(), kWidth);
    ASSERT_EQ(picture->height(), kHeight);

    for (const Label& label : labels) {
        SCOPED_TRACE(label.text);
        int inked = 0, plain = 0;
        for (int y = static_cast<int>(label.rect.yMin()); y < static_cast<int>(label.rect.yMax()); ++y) {
            for (int x = static_cast<int>(label.rect.xMin()); x < static_cast<int>(label.rect.xMax()); ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                float d = Distance(picture->GetPixel(x, y), label.color);
                inked += d < 0.3f;
                plain += d > 0.6f;
            }
        }
        float area = label.rect.width * label.rect.height;
        EXPECT_GT(inked, 20) << "hardly a pixel of the text's colour in its rect";
        EXPECT_GT(plain, area * 0.3f) << "the text's colour fills its rect: no strokes to read";
    }
}
