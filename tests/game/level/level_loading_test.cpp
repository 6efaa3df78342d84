/*
 * These tests cover the ways a scene is entered or left: a fade that reloads the level, a fade
 * that only clears the screen, an added scene, a load button and an older loading screen. The
 * fixture runs with a fixed frame time and loads a Level2 that builds a player with a fade and a
 * carrier object. A fade puts its overlay on that carrier, and the tests follow its alpha, the
 * number of loads and the carrier's lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/gui/immediate_gui.h"
#include "game/core/scene_management.h"
#include "game/frontend/load_scene.h"
#include "game/frontend/loading_component.h"
#include "game/frontend/ui_manager.h"
#include "game/level/level_load_fade.h"
#include "game/level/load_level_additive.h"
#include "game/level/screen_fade_overlay.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::SceneManagement;

constexpr float kFrame = 1.f / 64.f;  // exact in binary, so fades end on exact frames

class LevelLoadingTest : public ::testing::Test {
protected:
    // The frame time has to be in the options when the runtime is constructed, hence the lambda
    // that is called on the spot.
    engine::Runtime rt{[] {
        engine::RuntimeOptions options;
        options.frameTime = kFrame;
        return options;
    }()};
    // Stands at 1 when a test begins, because SetUp has already loaded the level once.
    int level2Loads = 0;
    // A checked reference that turns false once the object is destroyed, which is how the tests
    // see the overlay go.
    engine::Ref<GameObject> carrier;
    game::LevelLoadFade* fade = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        engine::SceneManager::RegisterScene("Level2", [this] {
            ++level2Loads;
            GameObject* player = GameObject::Create("Player");
            fade = player->AddComponent<game::LevelLoadFade>();
            carrier = GameObject::Create("Fade", player->transform());
            fade->LevelLoadFadeobj = carrier;
        });
        game_test::LoadNow(rt, "Level2");
    }

    // Looks at the current carrier, which a reload replaces, and finds an overlay only after a
    // fade has begun.
    game::ScreenFadeOverlay* Overlay() const { return carrier->GetComponent<game::ScreenFadeOverlay>(); }
};

TEST_F(LevelLoadingTest, FadingOutReloadsTheLevelAtTheEndAndTheOverlayGoesASecondLater) {
    engine::LogCapture log;
    const engine::Ref<GameObject> overlay = carrier;  // the reload makes a new carrier
    game::ScreenFadeOverlay* shown = nullptr;
    fade->FadeAndLoadLevel(engine::Color::black(), 2.f, false);
    EXPECT_TRUE(log.Contains("CORRECTFADE"));
    EXPECT_EQ(carrier->layer, 14);
    const double start = engine::Time::time();
    // Halfway through a fade of two seconds the alpha is about one half.
    rt.RunSeconds(1.f);
    shown = overlay->GetComponent<game::ScreenFadeOverlay>();
    EXPECT_NEAR(shown->alpha, 0.5f, 0.02f);
    ASSERT_TRUE(rt.RunUntil([&] { return level2Loads == 2; }, 3.f));
    EXPECT_NEAR(engine::Time::time() - start, 2.0, 2 * kFrame);
    // The old carrier must have survived the reload; this check also guards the next line, which
    // reads the overlay through a plain pointer.
    ASSERT_TRUE(overlay);
    EXPECT_FLOAT_EQ(shown->alpha, 1.f);
    ASSERT_TRUE(rt.RunUntil([&] { return !overlay; }, 3.f));
    EXPECT_NEAR(engine::Time::time() - start, 3.0, 2 * kFrame);
    EXPECT_EQ(level2Loads, 2);
}

TEST_F(LevelLoadingTest, FadingInClearsTheScreenAndRemovesTheOverlayWithoutALoad) {
    rt.Module<engine::ImmediateGUI>();
    fade->FadeAndLoadLevel(engine::Color::white(), 1.f, true);
    rt.RunFrames(1);
    // One frame of 1/64 second takes about 0.016 off a one-second fade, so the alpha is still near
    // 0.98.
    EXPECT_GT(Overlay()->alpha, 0.95f);
    const engine::GUIDrawCommand* drawn = nullptr;
    // Keeps the last texture drawn. The pointer leads into the module's own list, so it is used
    // before another frame runs.
    for (const auto& cmd : rt.Module<engine::ImmediateGUI>().drawn())
        if (cmd.kind == engine::GUIDrawCommand::Kind::Texture) drawn = &cmd;
    ASSERT_NE(drawn, nullptr);
    EXPECT_GT(drawn->color.a, 0.9f);
    ASSERT_TRUE(rt.RunUntil([&] { return !carrier; }, 2.f));
    // Still only the load from SetUp: fading in must not start another.
    EXPECT_EQ(level2Loads, 1);
}

TEST_F(LevelLoadingTest, TheLevelAddsThePointSystemSceneAndStaysActive) {
    GameObject::Create("Loader")->AddComponent<game::LoadLevelAdditive>();
    rt.RunFrames(2);
    EXPECT_NE(engine::SceneManager::GetSceneByName("UIPointSystem"), nullptr);
    // The point system scene is loaded beside the level, and the level has to stay the active one.
    EXPECT_EQ(SceneManagement::Name(), "Level2");
}

TEST_F(LevelLoadingTest, TheLoadSceneButtonLoadsItsOwnNameWhenGivenNone) {
    auto* button = GameObject::Create("Credits")->AddComponent<game::LoadScene>();
    // The empty name is filled from the object's own name during this frame, so the click must
    // come after it.
    rt.RunFrames(1);
    EXPECT_EQ(button->LevelToLoad, "Credits");
    button->OnClick();
    rt.RunFrames(1);
    EXPECT_EQ(SceneManagement::Name(), "Credits");
}

TEST_F(LevelLoadingTest, TheOlderLoadingScreenFollowsTheLoadThenRemovesItself) {
    GameObject* root = GameObject::Create("UI");
    auto* ui = root->AddComponent<game::UIManager>();
    ui->m_LoadingText = GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
    GameObject* screen = GameObject::Create("LoadingObject");
    // The screen must outlive the scene it is loading in order to report the end and then remove
    // itself.
    engine::Object::DontDestroyOnLoad(screen);
    auto* older = screen->AddComponent<game::LoadingComponent>();
    engine::Ref<GameObject> alive(screen);
    rt.Module<engine::ImmediateGUI>();
    rt.RunFrames(1);
    older->LoadNextLevel("Credits");
    EXPECT_EQ(screen->transform()->localScale(), engine::Vector3(0.f));
    rt.RunFrames(2);
    // A result of 0 means the text begins with "Loading "; the percentage after it may vary.
    EXPECT_EQ(ui->m_LoadingText->text.rfind("Loading ", 0), 0u);
    ASSERT_TRUE(rt.RunUntil([] { return SceneManagement::Name() == "Credits"; }, 1.f));
    rt.RunFrames(1);
    EXPECT_NE(rt.Module<engine::ImmediateGUI>().Find("Loading Now..."), nullptr);
    EXPECT_EQ(ui->m_LoadingText->text, "Loading 100%");
    // The screen is still there after half a second and gone after 1.1 seconds, so it stays for a
    // while once the load is done.
    rt.RunSeconds(0.5f);
    EXPECT_TRUE(alive);
    rt.RunSeconds(0.6f);
    EXPECT_FALSE(alive);
}

}  // namespace
