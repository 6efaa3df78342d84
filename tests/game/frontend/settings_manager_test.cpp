/*
 * Opens and closes the settings popup in several scenes and checks its effect on the pause screen,
 * the look area, the time scale, the publisher's interstitial and the frame-rate counter. The
 * popup hangs under a root that survives scene loads, so one instance serves all cases of a loop
 * and carries its state from one to the next. Tests load a scene first, then call Open, which
 * activates the popup and runs a frame, and then act on it. The last test runs the counter alone
 * in its own runtime.
 */
#include "game/frontend/settings_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/time.h"
#include "engine/gui/immediate_gui.h"
#include "engine/render/texture_2d.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "game/level/frame_rate_display.h"
#include "game/level/launch_controller.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;
using game::SettingsManager;

struct FakeSdk : engine::Behaviour {
    int interstitials = 0;
    void ShowInterstitial() { ++interstitials; }
    // The method is registered by name so that it can be called without knowledge of this type.
    static void Reflect(engine::Reflection<FakeSdk>& r) { r.Method("ShowInterstitial", &FakeSdk::ShowInterstitial); }
};

// The popup kept across scenes, as the UI root keeps it, beside the pause screen and the touch-look area.
class SettingsManagerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    GameObject *pause = nullptr, *look = nullptr, *popup = nullptr;
    SettingsManager* settings = nullptr;

    void SetUp() override {
        GameObject* boot = GameObject::Create("Boot");
        boot->AddComponent<game::Locator>();
        boot->AddComponent<game::LaunchController>();
        game_test::RegisterEmptyScenes();
        GameObject* ui = GameObject::Create("UI");
        // Loading a scene would otherwise destroy the popup and leave the fixture's pointers
        // dangling.
        engine::Object::DontDestroyOnLoad(ui);
        pause = GameObject::Create("Pause", ui->transform());
        pause->SetActive(false);
        look = GameObject::Create("LookPad", ui->transform());
        popup = GameObject::Create("Settings", ui->transform());
        // The popup is made inactive before its component is added, so that setting it up does not
        // count as an opening.
        popup->SetActive(false);
        settings = popup->AddComponent<SettingsManager>();
        settings->MyPauseCanvas = engine::Ref<GameObject>(pause);
        settings->m_CameraMoveTouch = engine::Ref<GameObject>(look);
        rt.RunFrames(1);
    }

    void Open() {
        popup->SetActive(true);
        rt.RunFrames(1);
    }

    // The counter goes on the LaunchController's own object, so SetUp must have created that
    // first. It starts disabled, which lets a test see the switch enable it.
    game::FrameRateDisplay* AddCounter() {
        auto* counter = game::LaunchController::Instance()->gameObject()->AddComponent<game::FrameRateDisplay>();
        counter->SetEnabled(false);
        return counter;
    }
};

TEST_F(SettingsManagerTest, ClosingShowsThePauseScreenOnlyInALevel) {
    const struct {
        const char* scene;
        bool pauseShown;
    } cases[] = {{"Level1", true}, {"Level6", true}, {"Menu", false}, {"LevelSelect", false}, {"Tutorial", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        game_test::LoadNow(rt, c.scene);
        // A level case leaves the pause screen showing, and the next case must not inherit that.
        pause->SetActive(false);
        Open();
        settings->CloseButtonClicked();
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_EQ(pause->activeSelf(), c.pauseShown);
    }
}

TEST_F(SettingsManagerTest, WhileOpenItIsTheTopPopupAndTheLookAreaIsHidden) {
    game_test::LoadNow(rt, "Level2");
    Open();
    EXPECT_EQ(game::BackButton::TopPopup(), settings);
    EXPECT_FALSE(look->activeSelf());
    game::BackButton::Press();  // the back key closes it like its close button
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(pause->activeSelf());
    // Closing has to undo both effects of opening: the popup leaves the list of popups and the
    // look area comes back.
    EXPECT_EQ(game::BackButton::PopupCount(), 0);
    EXPECT_TRUE(look->activeSelf());
}

TEST_F(SettingsManagerTest, ClosingInTheMenuGivesBackAPausedGameUnlessTheRatePromptOpened) {
    const struct {
        const char* scene;
        bool rateUs;
        float timeScaleAfter;
    } cases[] = {{"Menu", false, 1.f}, {"Menu", true, 0.f}, {"Level1", false, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " rate " << c.rateUs);
        game_test::LoadNow(rt, c.scene);
        settings->m_RateUsClicked = true;
        Open();
        EXPECT_FALSE(settings->m_RateUsClicked);  // a fresh opening forgets the last one's press
        // Time is stopped after the opening, so a scale of 1 at the end can only come from the
        // calls below.
        engine::Time::SetTimeScale(0.f);
        if (c.rateUs) settings->RateUsClicked();
        settings->CloseButtonClicked();
        EXPECT_EQ(engine::Time::timeScale(), c.timeScaleAfter);
    }
}

TEST_F(SettingsManagerTest, AsksThePublisherForAnInterstitialEachTimeItOpens) {
    auto* sdk = game_test::MakeService<FakeSdk>("TovixSdk");
    Open();
    // The popup must be closed in between, since activating an already active object would not
    // open it again.
    settings->CloseButtonClicked();
    Open();
    EXPECT_EQ(sdk->interstitials, 2);
}

TEST_F(SettingsManagerTest, TheFrameRateSwitchTurnsTheCounterOnAndOff) {
    game::FrameRateDisplay* counter = AddCounter();
    // The two sprites look alike but are separate objects, and the checks below compare the
    // pointers.
    auto on = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0.f, 0.f, 2.f, 2.f));
    auto off = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0.f, 0.f, 2.f, 2.f));
    settings->toggleButton.onSprite = on;
    settings->toggleButton.offSprite = off;
    settings->toggleButton.left = engine::Ref<engine::Image>(popup->AddComponent<engine::Image>());
    settings->toggleButton.right = engine::Ref<engine::Image>(GameObject::Create("Right", popup->transform())
                                                                  ->AddComponent<engine::Image>());
    settings->toggleButton.on = true;  // whatever content says, the switch starts off
    Open();
    EXPECT_FALSE(settings->toggleButton.On());

    settings->ToggleFPS();
    EXPECT_TRUE(settings->toggleButton.On());
    EXPECT_TRUE(counter->enabled());
    // The left image carries the state and the right one its opposite, so switching on puts the on
    // sprite left and the off sprite right.
    EXPECT_EQ(settings->toggleButton.left->sprite, on);
    EXPECT_EQ(settings->toggleButton.right->sprite, off);
    // The counter needs a stretch of frames to measure before its label holds a rate.
    rt.RunSeconds(1.f);
    EXPECT_EQ(counter->label(), "60 FPS");
    EXPECT_NE(rt.Module<engine::ImmediateGUI>().Find("60 FPS"), nullptr);

    settings->ToggleFPS();
    EXPECT_FALSE(counter->enabled());
    EXPECT_EQ(settings->toggleButton.left->sprite, off);
    // The GUI is drawn anew each frame, so one more has to run before the old label is gone.
    rt.RunFrames(1);
    EXPECT_EQ(rt.Module<engine::ImmediateGUI>().Find("60 FPS"), nullptr);
}

TEST_F(SettingsManagerTest, WithoutTheCounterTheSwitchDoesNothing) {
    // AddCounter is not called here, so there is nothing to switch and the button must not claim
    // to be on.
    Open();
    settings->ToggleFPS();
    EXPECT_FALSE(settings->toggleButton.On());
}

TEST(FrameRateDisplay, CountsRealFramesEvenWhilePaused) {
    engine::Runtime rt{game_test::FrameTime(1.f / 30.f)};
    auto* counter = GameObject::Create("Counter")->AddComponent<game::FrameRateDisplay>();
    // Scaled time stands still from here, so the rate can only come from real frame time. Sixteen
    // frames of 1/30 s cover about 0.53 s, enough for a first reading.
    engine::Time::SetTimeScale(0.f);
    rt.RunFrames(16);
    EXPECT_EQ(counter->label(), "30 FPS");
}

}  // namespace
