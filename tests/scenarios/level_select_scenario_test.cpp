/*
 * Drives the real menu and level select with simulated mouse clicks until the first level is
 * running. The fixture installs the content, loads scene 0 and waits for the menu; the test then
 * clicks UI controls at the centre of their rectangles and a 3D platform at its projected screen
 * point. Each scene change is awaited with a time limit before anything in the new scene is looked
 * up.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

// A player with a mouse, from the menu to the first level.
struct LevelSelectScenario : ::testing::Test {
    Runtime rt;
    LogCapture log;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        SceneManager::LoadScene(0);
        ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Menu"; }, 10.f));
        rt.RunFrames(2);
    }

    void ClickAt(Vector2 point) { test_support::ClickAt(rt, point); }

    // The pointer must name an existing RectTransform: the cast is unchecked and a path that was
    // not found would be dereferenced here.
    void Click(Transform* ui) { ClickAt(static_cast<RectTransform*>(ui)->worldRect().center()); }

    Transform* Ui(const char* path) { return game::UIManager::instance()->transform()->Find(path); }
    static Transform* Scene(const char* path) { return GameObject::Find("LevelSelect")->transform()->Find(path); }
};

TEST_F(LevelSelectScenario, PlayThenPlatformOneThenMediumAndStartLoadsLevelOneThroughTheLoadingScreen) {
    Click(Ui("MenuCanvas/Play"));
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "LevelSelect"; }, 2.f));
    rt.RunFrames(2);

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // The platform is a world object without a UI rectangle, so a point half a unit above its
    // position is projected through the main camera to get the pixel to click.
    const Vector3 top = Scene("Map/Platform1")->position() + Vector3(0.f, 0.5f, 0.f);
    const Vector3 screen = camera->WorldToScreenPoint(top);
    ClickAt(Vector2(screen.x, screen.y));
    rt.RunSeconds(1.f);
    auto* title = Scene("Canvas/InfoPanel/LevelName")->GetComponent<Text>();
    EXPECT_EQ(title->text, "关卡1");
    EXPECT_TRUE(Scene("Canvas/InfoPanel/Start")->gameObject()->activeInHierarchy());

    // Hard goes first so that the highlight of 1 below has to come from Medium replacing an
    // earlier choice.
    Click(Scene("Canvas/InfoPanel/Difficulty/Hard"));
    Click(Scene("Canvas/InfoPanel/Difficulty/Medium"));
    Click(Scene("Canvas/InfoPanel/Start"));
    EXPECT_EQ(game::DynamicDifficultyManager::Instance()->GetDifficultyHighlight(), 1);
    // The order matters: the loading canvas must show while LevelSelect is still the current
    // scene, and hide only after Level1 has taken over.
    ASSERT_TRUE(rt.RunUntil([this] { return Ui("LoadingCanvas")->gameObject()->activeSelf(); }, 2.f));
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Level1"; }, 10.f));
    ASSERT_TRUE(rt.RunUntil([this] { return !Ui("LoadingCanvas")->gameObject()->activeSelf(); }, 10.f));
    EXPECT_TRUE(Ui("GamePlayCanvas")->gameObject()->activeSelf());
    EXPECT_EQ(Content::errorCount(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
