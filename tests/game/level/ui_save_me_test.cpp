/*
 * Runs the save-me panel inside a world with a real player. Activating the panel is what starts
 * it: time stops, the touch controls disappear, a death is counted and the countdown begins. It
 * ends by running out, by the back key or by saving the life, and the tests follow the label, the
 * panel, the time scale and the scene through each way out.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_scripted.h"
#include "engine/services/player_prefs.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/ui_save_me.h"
#include "game/player/save_life_script.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;

// The save-me panel of the UI root over a level, with the touch controls and the difficulty ladder.
class UISaveMeTest : public player_test::PlayerWorld {
protected:
    GameObject* panel = nullptr;
    GameObject* touch = nullptr;
    game::UISaveMe* saveMe = nullptr;
    engine::Text* label = nullptr;
    game::DynamicDifficultyManager* difficulty = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game_test::RegisterEmptyScenes();
        // Loaded before the base class builds its world, so that this load does not remove the
        // objects created below.
        game_test::LoadNow(rt, "Level2");
        PlayerWorld::SetUp();
        difficulty = GameObject::Create("Difficulty")->AddComponent<game::DynamicDifficultyManager>();
        MakeHud();
        touch = GameObject::Create("Buttons", ui->transform());
        ui->m_GamePlayButtons = engine::Ref<GameObject>(touch);
        panel = GameObject::Create("SaveMe", ui->transform());
        // Inactive until a test activates it, so the opening work runs with the label and the UI
        // references already in place.
        panel->SetActive(false);
        auto* saveLife = panel->AddComponent<game::SaveLifeScript>();
        saveMe = panel->AddComponent<game::UISaveMe>();
        label = GameObject::Create("Label", panel->transform())->AddComponent<engine::Text>();
        saveMe->selfDestructLabel = engine::Ref<engine::Text>(label);
        ui->saveMe = engine::Ref<engine::Behaviour>(saveMe);
        ui->m_SaveLifeButton = engine::Ref<engine::Behaviour>(saveLife);
        SpawnPlayer();
        Settle(0.6f);
    }
};

TEST_F(UISaveMeTest, CountsDownFifteenRealSecondsAtTimeScaleZeroThenDeclines) {
    panel->SetActive(true);
    EXPECT_EQ(label->text, "This message will self-destruct in 15 Seconds");
    // Game time stands still while the panel is up, so the countdown has to run on unscaled time.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    EXPECT_FALSE(touch->activeSelf());
    // The extra 0.05 s puts the check just past a whole second: 15 - 5 leaves 10.
    rt.RunSeconds(5.05f);
    EXPECT_EQ(label->text, "This message will self-destruct in 10 Seconds");
    // Now 15.85 s in. The label reached 0 at 15 s, but the panel stays for that last second and
    // closes at about 16 s, within the next 0.3 s.
    rt.RunSeconds(10.8f);
    EXPECT_EQ(label->text, "This message will self-destruct in 0 Seconds");
    EXPECT_TRUE(panel->activeSelf());
    rt.RunSeconds(0.3f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(touch->activeSelf());
    // The panel closes first; the scene change is checked a frame later.
    rt.RunFrames(1);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
}

TEST_F(UISaveMeTest, EachOpeningCountsOneDeathAndOneStepOfTheLadderEvenWhenThePlayerContinues) {
    // With a threshold of 1, a single death is enough to move the ladder, so one opening shows up
    // in the index.
    difficulty->m_TimesToDieToLower = 1;
    PlayerPrefs::SetInt("Deaths", 6);
    panel->SetActive(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Deaths"), 7);
    EXPECT_EQ(saveMe->deaths, 7);
    EXPECT_EQ(difficulty->DifficultyIndex(), 3);
    rt.RunSeconds(1.1f);
    saveMe->saveLife->SaveLife();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(game::BackButton::PopupCount(), 0);
    // The life was saved, yet reopening counts again, 7 to 8: the death belongs to the opening and
    // not to how the panel was left.
    panel->SetActive(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Deaths"), 8);
}

TEST_F(UISaveMeTest, TheBackKeyDeclinesOnceTheFirstSecondIsOver) {
    panel->SetActive(true);
    ASSERT_EQ(game::BackButton::TopPopup(), saveMe);
    // Pressed with no time passed: the panel is the top popup and receives the key, but ignores it
    // during its first second.
    game::BackButton::Press();
    EXPECT_TRUE(panel->activeSelf());
    rt.RunSeconds(1.1f);
    game::BackButton::Press();
    EXPECT_FALSE(panel->activeSelf());
    // Declining must also restart game time, which opening the panel had set to 0.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(UISaveMeTest, TheCountdownWaitsWhileAVideoIsAskedFor) {
    engine::HostActivity::Install<engine::HostScripted>();  // a host that never answers
    panel->SetActive(true);
    rt.RunSeconds(2.05f);
    saveMe->saveLife->watchvideo();
    // Twice the length of the whole countdown, so a timer still running would have closed the
    // panel. The label keeps the 13 it had reached after 2.05 s.
    rt.RunSeconds(30.f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->text, "This message will self-destruct in 13 Seconds");
}

}  // namespace
