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
#include "engine/physics/block_world_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture_2d.h"
#include "engine/services/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/block_world.h"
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

// Boots the game headless as the window build does (through the first scene), settles a while and gives the
// clock's time, for the window run to stop at the same moment.
float Boot(Runtime& rt, const char* scene) {
    Screen::SetResolution(kWidth, kHeight);
    std::string error;
    EXPECT_TRUE(Content::Install(error)) << error;
    SceneManager::LoadScene(0);
    if (scene) {
        rt.RunFrames(2);
        SceneManager::LoadScene(scene);
        rt.RunFrames(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, scene);
    } else {
        EXPECT_TRUE(rt.RunUntil([] { return SceneManager::GetActiveScene().name == "Menu"; }, 20.f))
            << "the splash never moves on to the menu";
    }
    rt.RunSeconds(kSettleSeconds);
    return static_cast<float>(rt.clock.unscaledTime);
}

// The texts of a canvas as the game lays them out; with buttonsOnly, the labels of its buttons.
std::vector<Label> Texts(GameObject* canvas, bool buttonsOnly) {
    std::vector<Label> labels;
    if (!canvas) return labels;
    for (Text* text : canvas->GetComponentsInChildren<Text>()) {
        Transform* parent = text->transform()->parent();
        if (!text->isActiveAndEnabled() || text->text.empty() || !parent) continue;
        if (buttonsOnly && !parent->gameObject()->GetComponent<game::UIButton>()) continue;
        labels.push_back({text->text, text->rectTransform()->worldRect(), text->drawColor()});
    }
    return labels;
}

// The window build's picture after the given seconds, started in a scene (null: from the splash on).
std::shared_ptr<Texture2D> Screenshot(const engine_test::XvfbDisplay& x, const char* scene, float seconds) {
    engine_test::TempFolder scratch;
    std::string shot = scratch / "shot.png";
    std::vector<std::string> args{"--windowed", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--seconds",
                                  std::to_string(seconds), "--screenshot", shot, "--data-dir", scratch.path()};
    if (scene) args.insert(args.end(), {"--scene", scene});
    // D-Bus and the GL driver keep allocations for the process's life; a sanitizer build would call them leaks
    // and fail the run.
    auto game = engine_test::RunGame(args, {"DISPLAY=" + x.display(), "LIBGL_ALWAYS_SOFTWARE=1", "ASAN_OPTIONS=detect_leaks=0"},
                                     120);
    EXPECT_TRUE(game);
    if (!game) return nullptr;
    EXPECT_EQ(game->exitCode, 0) << game->errors;
    std::shared_ptr<Texture2D> picture = Texture2D::LoadFile(shot, "shot");
    EXPECT_TRUE(picture) << "no PNG at " << shot;
    if (picture) EXPECT_EQ(picture->width() * 10000 + picture->height(), kWidth * 10000 + kHeight);
    return picture;
}

// Each text is in the picture where the layout puts it, standing out from what is around its strokes (its
// outline, where it has one: over a pale sky that is most of what differs).
void ExpectTextsDrawn(const Texture2D& picture, const std::vector<Label>& labels) {
    for (const Label& label : labels) {
        SCOPED_TRACE(label.text);
        int inked = 0, plain = 0;
        for (int y = static_cast<int>(label.rect.yMin()); y < static_cast<int>(label.rect.yMax()); ++y) {
            for (int x = static_cast<int>(label.rect.xMin()); x < static_cast<int>(label.rect.xMax()); ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                float d = Distance(picture.GetPixel(x, y), label.color);
                inked += d < 0.3f;
                plain += d > 0.6f;
            }
        }
        float area = label.rect.width * label.rect.height;
        EXPECT_GT(inked, 20) << "hardly a pixel of the text's colour in its rect";
        EXPECT_GT(plain, area * 0.1f) << "the text's colour fills its rect: no strokes to read";
    }
}

// What a pixel of the world should look like: sky, or a block face of some surface.
enum class Look { Sky, Grass, Earthy, Grey };

const char* Name(Look look) {
    constexpr const char* names[] = {"sky", "grass", "earthy", "grey"};
    return names[static_cast<int>(look)];
}

bool Matches(Color c, Look look) {
    switch (look) {
        case Look::Sky: return c.b > c.r + 0.1f;
        case Look::Grass: return c.g > c.r && c.g > c.b;
        case Look::Earthy: return c.r > c.b + 0.05f && c.r >= c.g;
        case Look::Grey: return std::fabs(c.r - c.g) < 0.1f && std::fabs(c.g - c.b) < 0.1f;
    }
    return false;
}

struct Sample {
    int x, y;
    Look look;
};

// Rays from the camera through a grid of pixels: where one leaves the level it should see sky, where it meets a
// block near enough to be clear of the haze, that block's surface. Pixels under the HUD, and those whose
// neighbours see something else (an edge, which a pixel's shift would cross), are left out.
std::vector<Sample> WorldSamples() {
    std::vector<Rect> overlay;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        for (const UIDrawItem& item : canvas->DrawList())
            if (item.color.a > 0.f) overlay.push_back(item.rect);
    Camera* camera = Camera::main();
    float clear = RenderSettings::Current().fog ? RenderSettings::Current().fogStartDistance : 200.f;
    auto lookAt = [&](float x, float y, Look& look) {
        RaycastHit hit;
        if (!Physics::Raycast(camera->ScreenPointToRay(Vector3(x, y, 0.f)), hit, 500.f, 1, Physics::Trigger::Ignore)) {
            look = Look::Sky;
            return true;
        }
        auto* world = hit.gameObject()->GetComponent<BlockWorld>();
        if (!world || hit.distance > clear) return false;
        Vector3 inside = hit.point - hit.normal * 0.01f;
        for (const Block& b : world->blocks) {
            if (!Bounds(b.center, b.size).Contains(inside)) continue;
            bool grassTop = b.surface == BlockSurface::Grass && hit.normal.y > 0.5f;
            look = grassTop ? Look::Grass
                   : b.surface == BlockSurface::Wood || b.surface == BlockSurface::Dirt || b.surface == BlockSurface::Grass
                       ? Look::Earthy
                       : Look::Grey;
            return b.surface != BlockSurface::Plain;
        }
        return false;
    };
    std::vector<Sample> samples;
    for (int y = 20; y < kHeight; y += 40)
        for (int x = 20; x < kWidth; x += 40) {
            bool covered = false;
            for (const Rect& r : overlay) covered = covered || r.Contains(Vector2(x, y));
            Look look, near;
            if (covered || !lookAt(x, y, look)) continue;
            bool edge = false;
            for (Vector2 d : {Vector2(4, 0), Vector2(-4, 0), Vector2(0, 4), Vector2(0, -4)})
                edge = edge || !lookAt(x + d.x, y + d.y, near) || near != look;
            if (!edge) samples.push_back({x, y, look});
        }
    return samples;
}

}  // namespace

// The window build draws the menu: each button's text is in the picture where the layout puts it, standing out
// from what is around its strokes.
TEST(WindowScreenshotScenario, TheMenuShowsItsButtonTextWhereTheLayoutPutsIt) {
    if (!Files::Exists(engine_test::GameExecutable())) GTEST_SKIP() << "voxel-shooter is not built next to the tests";
    engine_test::XvfbDisplay x(kWidth, kHeight);
    if (!x.running()) GTEST_SKIP() << "no X server could be started: " << x.why();
    Runtime rt;
    float seconds = Boot(rt, nullptr);
    auto* ui = game::Locator::Get<game::UIManager>();
    ASSERT_TRUE(ui && ui->m_MenuCanvas);
    std::vector<Label> labels = Texts(ui->m_MenuCanvas.get(), true);
    ASSERT_FALSE(labels.empty()) << "the menu has no button with a label";
    std::shared_ptr<Texture2D> picture = Screenshot(x, nullptr, seconds);
    ASSERT_TRUE(picture);
    ExpectTextsDrawn(*picture, labels);
}

// In Level 1 the HUD's texts are where the layout puts them, and the world is drawn as the level is built: sky
// where a view ray leaves the arena, and each near block's surface (grass, earth, stone or metal) where one meets it.
TEST(WindowScreenshotScenario, Level1ShowsTheHudAndItsBlocksWhereTheyAre) {
    if (!Files::Exists(engine_test::GameExecutable())) GTEST_SKIP() << "voxel-shooter is not built next to the tests";
    engine_test::XvfbDisplay x(kWidth, kHeight);
    if (!x.running()) GTEST_SKIP() << "no X server could be started: " << x.why();
    Runtime rt;
    float seconds = Boot(rt, "Level1");
    auto* ui = game::Locator::Get<game::UIManager>();
    ASSERT_TRUE(ui && ui->m_GamePlayCanvas);
    std::vector<Label> hud = Texts(ui->m_GamePlayCanvas.get(), false);
    ASSERT_FALSE(hud.empty()) << "the HUD shows no text";
    std::vector<Sample> samples = WorldSamples();
    int kinds[4] = {};
    for (const Sample& s : samples) ++kinds[static_cast<int>(s.look)];
    ASSERT_GT(kinds[static_cast<int>(Look::Sky)], 10);
    ASSERT_GT(samples.size() - kinds[static_cast<int>(Look::Sky)], 30u) << "hardly a block in view";

    std::shared_ptr<Texture2D> picture = Screenshot(x, "Level1", seconds);
    ASSERT_TRUE(picture);
    ExpectTextsDrawn(*picture, hud);
    int wrong = 0;
    std::string first;
    for (const Sample& s : samples) {
        Color c = picture->GetPixel(s.x, s.y);
        if (Matches(c, s.look) || ++wrong > 3) continue;
        first += "\n  (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ") should look " + Name(s.look) + ", is " +
                 std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    }
    EXPECT_EQ(wrong, 0) << "of " << samples.size() << " sampled pixels, the first:" << first;
}
