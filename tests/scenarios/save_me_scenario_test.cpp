#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/time_manager.h"
#include "game/player/fps_player.h"

using namespace engine;

namespace {

// The game from its splash (the UI root with its panels, the host bridge, the difficulty ladder) with the touch
// controls on (or off, at the keyboard), then Level 1.
struct SaveMeScenario : ::testing::Test {
    explicit SaveMeScenario(bool touch = true) : touch(touch) {}

    const bool touch;
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    LogCapture log;
    game::FPSPlayer* player = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        PlayerPrefs::SetInt("touch", touch ? 1 : 0);
        SceneManager::LoadScene("Splash");
        rt.RunFrames(2);
        SceneManager::LoadScene("Level1");
        rt.RunFrames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Level1");
        player = game::Locator::Get<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
        rt.RunSeconds(1.f);
    }

    static Transform* UI() { return game::UIManager::instance()->transform(); }
    static bool Shown(const char* panel) { return UI()->Find(panel)->gameObject()->activeSelf(); }
    GameObject* Panel() const { return game::UIManager::instance()->saveMe->gameObject(); }
    std::string TextOf(const char* path) const { return UI()->Find(path)->gameObject()->GetComponent<Text>()->text; }

    // A tap on a control of the UI root, by its path there.
    void Tap(const char* path) {
        auto* button = static_cast<RectTransform*>(UI()->Find(path));
        ASSERT_NE(button, nullptr) << path;
        in.TouchDown(3, button->worldRect().center());
        rt.RunFrames(1);
        in.TouchUp(3);
        rt.RunFrames(1);
    }
};

// A shot that would kill opens the panel; the desktop host rewards the video the watch button asks for.
TEST_F(SaveMeScenario, ADeathIsSavedByAWatchedVideoAndTheNextOneDeclinedGoesToLevelSelect) {
    player->gameObject()->SendMessage("ApplyDamage", 150);
    ASSERT_TRUE(Panel()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);

    Tap("SaveMe/Panel/WatchButton");
    ASSERT_TRUE(rt.RunUntil([&] { return !Panel()->activeSelf(); }, 5.f)) << "the video was never rewarded";
    EXPECT_FLOAT_EQ(player->hitPoints, 100.f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(game::UIManager::instance()->AdsCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Deaths"), 1);

    player->gameObject()->SendMessage("ApplyDamage", 150);
    ASSERT_TRUE(Panel()->activeSelf());
    rt.RunSeconds(1.2f);
    in.Tap(KeyCode::Escape);
    ASSERT_TRUE(rt.RunUntil([&] { return game::SceneManagement::Name() == "LevelSelect"; }, 2.f));
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(Content::errorCount(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The pause button of the HUD's touch controls: the panel shows the mission and the weapon in hand, and
// resuming gives the time back. The ammunition button beside it rewards at once.
TEST_F(SaveMeScenario, ThePauseButtonOpensThePanelResumeGivesTheGameBackAndTheAmmoButtonRewards) {
    rt.RunSeconds(2.f);
    Tap("GamePlayCanvas/Buttons/PauseButton");
    GameObject* panel = UI()->Find("Pause")->gameObject();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(TextOf("Pause/Panel/Mission"),
              "Finish this level within " + game::TimeManager::FormatTimeRequire(0) + " to win this weapon");
    EXPECT_TRUE(UI()->Find("Pause/Panel/Reward")->gameObject()->GetComponent<Image>()->enabled());
    EXPECT_EQ(TextOf("Pause/Panel/Weapons/Name"), "") << "the level starts bare-handed";
    Tap("Pause/Panel/Weapons/RightButton");
    EXPECT_EQ(TextOf("Pause/Panel/Weapons/Name"), "Machete");

    Tap("Pause/Panel/Resume");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);

    Tap("GamePlayCanvas/AmmoReward");
    EXPECT_EQ(game::UIManager::instance()->AdsCount(), 1);
    rt.RunFrames(1);
    EXPECT_EQ(UI()->Find("GamePlayCanvas/AmmoReward/WatchVideo"), nullptr) << "the reward came without a video";
    EXPECT_EQ(Content::errorCount(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// At the keyboard the on-screen controls are hidden, as in the desktop game.
struct PauseKeyScenario : SaveMeScenario {
    PauseKeyScenario() : SaveMeScenario(false) {}

    void TapKey(KeyCode key) {
        in.Tap(key);
        rt.RunFrames(3);
    }
};

// P stops the game with the pause panel on screen, which tells the player how to go on; each way of going on
// gives the time back and stays in the level.
TEST_F(PauseKeyScenario, PShowsThePausePanelAndEveryWayOfClosingItGivesTheTimeBack) {
    const struct {
        const char* how;
        std::function<void(PauseKeyScenario&)> close;
    } ways[] = {
        {"P again", [](PauseKeyScenario& t) { t.TapKey(KeyCode::P); }},
        {"the back key", [](PauseKeyScenario& t) { t.TapKey(KeyCode::Escape); }},
        {"resume", [](PauseKeyScenario& t) { t.Tap("Pause/Panel/Resume"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        TapKey(KeyCode::P);
        ASSERT_TRUE(Shown("Pause"));
        EXPECT_EQ(Time::timeScale(), 0.f);
        way.close(*this);
        EXPECT_FALSE(Shown("Pause"));
        EXPECT_EQ(Time::timeScale(), 1.f);
        EXPECT_EQ(game::SceneManagement::Name(), "Level1");
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The save-me panel holds the game on its own countdown: P neither resumes under it nor stacks a pause on it.
TEST_F(PauseKeyScenario, PUnderTheSaveMePanelLeavesItInCharge) {
    player->gameObject()->SendMessage("ApplyDamage", 150);
    ASSERT_TRUE(Shown("SaveMe"));
    TapKey(KeyCode::P);
    EXPECT_TRUE(Shown("SaveMe"));
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_EQ(Time::timeScale(), 0.f);
}

}  // namespace
