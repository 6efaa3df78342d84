/*
 * Runs the shipped UI root with real taps and touches, so it covers the references and event
 * bindings stored in content as well as the code. The root already stands in the splash scene when
 * a test begins; Load then moves to the scene under test. Objects are found by their path under
 * the root, so renaming or moving one in content breaks these tests. Several tests also require
 * that nothing was logged as an error.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_fader.h"
#include "game/frontend/ui_manager.h"
#include "game/player/ui_input_manager.h"
#include "tests/game/frontend/shipped_content_test.h"

namespace {

using engine::GameObject;
using game::UIManager;

// The shipped UI root, placed in the splash scene as the game places it.
class UIRootContentTest : public game_test::ShippedContentTest {};

TEST_F(UIRootContentTest, TheMenuShowsAndPlayLeadsToLevelSelect) {
    // Checked before any Load, so the manager and the fader must already come from the splash
    // scene.
    ASSERT_NE(UIManager::instance(), nullptr);
    EXPECT_NE(game::UIFader::instance(), nullptr);
    Load("Menu");
    EXPECT_TRUE(Find("MenuCanvas")->activeSelf());
    EXPECT_FALSE(Find("GamePlayCanvas")->activeSelf());
    Tap("MenuCanvas/Play");
    rt.RunFrames(1);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
    EXPECT_FALSE(Find("MenuCanvas")->activeSelf());
    EXPECT_EQ(engine::Content::errorCount(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(UIRootContentTest, CreditsIsBoundInContent) {
    Load("Menu");
    // The press has to reach the Credits scene through the binding stored in content; a lost
    // binding would leave the scene at Menu.
    Tap("MenuCanvas/Credits");
    rt.RunFrames(1);
    EXPECT_EQ(game::SceneManagement::Name(), "Credits");
}

TEST_F(UIRootContentTest, ALevelShowsTheOnScreenControls) {
    // Set before the level loads, so the controls find the preference in place when they come up.
    engine::PlayerPrefs::SetInt("touch", 1);
    Load("Level2");
    EXPECT_TRUE(Find("GamePlayCanvas")->activeSelf());
    game::UIInputManager* buttons = game::UIInputManager::Instance();
    ASSERT_NE(buttons, nullptr);
    Touch("GamePlayCanvas/Buttons/FireButton");
    EXPECT_TRUE(buttons->GetFire());
    // The touch is still held until here, which is why fire reads true above and false one frame
    // later.
    in.TouchUp(3);
    rt.RunFrames(1);
    EXPECT_FALSE(buttons->GetFire());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(UIRootContentTest, TheLookSliderStoresItsStepAndShowsItsPercentage) {
    // The settings start out hidden; they are shown for a frame first so the slider and its label
    // are live when the value changes.
    Find("SettingsCanvas")->SetActive(true);
    rt.RunFrames(1);
    auto* label = Find("SettingsCanvas/Panel/CameraSlider/Percent")->GetComponent<engine::Text>();
    // Step 7 of the usual 10 is shown as 70%, stored as 7 and read back as a sensitivity of 0.7.
    Find("SettingsCanvas/Panel/CameraSlider")->GetComponent<engine::Slider>()->SetValue(7.f);
    EXPECT_EQ(label->text, "70%");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Camera"), 7);
    EXPECT_FLOAT_EQ(UIManager::instance()->GetCameraSensitivity(), 0.7f);
}

}  // namespace
