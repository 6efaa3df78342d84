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
#include "engine/ui/rect_transform.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/player/fps_player.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

// Level 1 at the keyboard, as the desktop game plays it: the on-screen controls are hidden.
struct PauseKey : ::testing::Test {
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    LogCapture log;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        SceneManager::LoadScene("Splash");
        rt.RunFrames(2);
        SceneManager::LoadScene("Level1");
        rt.RunSeconds(2.f);
        ASSERT_EQ(game::SceneManagement::Name(), "Level1");
    }

    static Transform* Ui(const char* path) { return game::UIManager::instance()->transform()->Find(path); }
    static bool Shown(const char* panel) { return Ui(panel)->gameObject()->activeSelf(); }
    void Tap(KeyCode key) {
        in.Tap(key);
        rt.RunFrames(3);
    }
};

// P stops the game with the pause panel on screen, which tells the player how to go on; each way of going on
// gives the time back and stays in the level.
TEST_F(PauseKey, PShowsThePausePanelAndEveryWayOfClosingItGivesTheTimeBack) {
    const struct {
        const char* how;
        std::function<void(PauseKey&)> close;
    } ways[] = {
        {"P again", [](PauseKey& t) { t.Tap(KeyCode::P); }},
        {"the back key", [](PauseKey& t) { t.Tap(KeyCode::Escape); }},
        {"resume", [](PauseKey& t) {
             test_support::ClickAt(t.rt, static_cast<RectTransform*>(Ui("Pause/Panel/Resume"))->worldRect().center());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Tap(KeyCode::P);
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
TEST_F(PauseKey, PUnderTheSaveMePanelLeavesItInCharge) {
    game::Locator::Get<game::FPSPlayer>()->gameObject()->SendMessage("ApplyDamage", 150);
    ASSERT_TRUE(Shown("SaveMe"));
    Tap(KeyCode::P);
    EXPECT_TRUE(Shown("SaveMe"));
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_EQ(Time::timeScale(), 0.f);
}

}  // namespace
