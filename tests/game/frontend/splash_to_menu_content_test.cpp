/*
 * Plays the installed content from the splash through to the menu and its settings popup, using
 * touches on real UI objects. SetUp stops after one frame, while the splash is still showing.
 * Tests that need the menu call ReachMenu, which runs the game until the scene name changes, and
 * then find objects below the UI root with Ui and press them with Tap. The captured log shows
 * whether any step reported an error.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "game/frontend/settings_manager.h"
#include "game/frontend/ui_manager.h"
#include "game/level/frame_rate_display.h"
#include "game/level/launch_controller.h"

namespace {

using engine::GameObject;
using game::UIManager;

// The game as it starts: the shipped splash scene, its UI root and start-up controller.
class SplashToMenuContentTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::LogCapture log;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        engine::SceneManager::LoadScene(0);
        rt.RunFrames(1);
    }

    // The limit of 4 seconds leaves room for the splash's delay of 3. On a timeout the assertion
    // ends only this helper and marks the test failed; the calling test goes on.
    void ReachMenu() { ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Menu"; }, 4.f)); }

    // Returns nullptr for an unknown path. Tap reports that with the path, but tests that use the
    // result directly need the object to exist.
    GameObject* Ui(const char* path) {
        engine::Transform* t = UIManager::instance()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    void Tap(const char* path) {
        GameObject* target = Ui(path);
        ASSERT_NE(target, nullptr) << path;
        auto& in = engine::Input::Scripted();
        in.TouchDown(1, static_cast<engine::RectTransform*>(target->transform())->worldRect().center());
        // The press gets a frame before the release, so the UI sees a complete tap.
        rt.RunFrames(1);
        in.TouchUp(1);
        rt.RunFrames(1);
    }
};

TEST_F(SplashToMenuContentTest, TheSplashShowsItsLogoAndMovesOnToTheMenuAfterThreeSeconds) {
    EXPECT_EQ(game::SceneManagement::Name(), "Splash");
    auto* logo = GameObject::Find("Logo")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(logo->sprite, nullptr);
    EXPECT_NE(logo->sprite->texture, nullptr);
    EXPECT_EQ(engine::Camera::main()->backgroundColor, engine::Color(16.f / 255.f, 20.f / 255.f, 24.f / 255.f, 1.f));  // no studio settings
    // Taken after the frame in SetUp, so the splash must last between 3 and 3.1 seconds from this
    // point.
    const float shown = engine::Time::time();
    ReachMenu();
    EXPECT_GT(engine::Time::time() - shown, 3.f);
    EXPECT_LT(engine::Time::time() - shown, 3.1f);
    // ReachMenu returns as soon as the scene's name is Menu, so the UI gets one more frame before
    // it is read.
    rt.RunFrames(1);
    EXPECT_TRUE(Ui("MenuCanvas")->activeSelf());
    EXPECT_EQ(Ui("MenuCanvas/Title")->GetComponent<engine::Text>()->text, "Voxel Shooter");
    EXPECT_EQ(engine::Content::errorCount(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(SplashToMenuContentTest, TheMenuNamesNoOtherGame) {
    ReachMenu();
    for (auto* text : UIManager::instance()->GetComponentsInChildren<engine::Text>(true)) {
        // Adds the object's name and full text to a failure, since the loop would otherwise not
        // tell which text was wrong.
        SCOPED_TRACE(text->gameObject()->name + ": " + text->text);
        EXPECT_EQ(text->text.find("STRIKE"), std::string::npos);
    }
}

// Follows the popup through a whole round. Opening it puts it on top of BackButton's popups and
// hides the look pad, the switch turns the frame counter on and off again, and closing it undoes
// the first two without leaving the menu.
TEST_F(SplashToMenuContentTest, TheMenusSettingsPopupSwitchesTheFrameCounterAndCloses) {
    ReachMenu();
    rt.RunFrames(1);
    Tap("MenuCanvas/Settings");
    ASSERT_TRUE(Ui("SettingsCanvas")->activeSelf());
    auto* settings = Ui("SettingsCanvas")->GetComponent<game::SettingsManager>();
    EXPECT_EQ(game::BackButton::TopPopup(), settings);
    EXPECT_FALSE(Ui("GamePlayCanvas/LookPad")->activeSelf());

    // The counter sits on the launch controller's object and not in the popup, so the switch has
    // to act on something outside its own canvas.
    auto* counter = game::LaunchController::Instance()->GetComponent<game::FrameRateDisplay>();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->enabled());
    Tap("SettingsCanvas/Panel/FrameRate/Switch");
    EXPECT_TRUE(counter->enabled());
    // The picture must follow the setting: with the counter on, the switch shows the onSprite.
    EXPECT_EQ(Ui("SettingsCanvas/Panel/FrameRate/Switch/On")->GetComponent<engine::Image>()->sprite,
              settings->toggleButton.onSprite);
    Tap("SettingsCanvas/Panel/FrameRate/Switch");
    EXPECT_FALSE(counter->enabled());

    Tap("SettingsCanvas/Panel/Close");
    EXPECT_FALSE(Ui("SettingsCanvas")->activeSelf());
    EXPECT_TRUE(Ui("GamePlayCanvas/LookPad")->activeSelf());
    // A popup that closed without leaving this list would still be treated as open by the back
    // button.
    EXPECT_EQ(game::BackButton::PopupCount(), 0);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
