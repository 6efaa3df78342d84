/*
 * Loads levels with the shipped UI and checks that the HUD, the touch controls, the enemy count,
 * the difficulty popup and the level clock are wired together. The shared fixture supplies scene
 * loading, object lookup by path and scripted touches, and the tests then read the resulting
 * objects. Preferences such as the touch setting are written before a level loads, because the
 * checks look at the state after loading. Level2 is replaced by an empty scene, so what a test
 * counts there is what it created itself.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/ui_difficulty_button.h"
#include "game/level/ui_difficulty_selection.h"
#include "game/level/enemy_counter.h"
#include "game/level/time_manager.h"
#include "game/level/ui_game_play.h"
#include "game/level/ui_information_manager.h"
#include "game/player/named_fields.h"
#include "game/player/ui_input_manager.h"
#include "tests/game/frontend/front_end_fakes.h"
#include "tests/game/frontend/shipped_content_test.h"

namespace {

using engine::GameObject;

// It has no enemy list: the counter test parents its soldiers under this object, and those
// children are what is counted.
struct FakeEnemyManager : engine::Behaviour {
    void Awake() override { game::Locator::Add(this); }
    static void Reflect(engine::Reflection<FakeEnemyManager>&) {}
};

// The shipped UI root's HUD in a level, reached from the splash as the game does.
class HudContentTest : public game_test::ShippedContentTest {
protected:
    void SetUp() override {
        game_test::NameAs<FakeEnemyManager>("EnemyManager");
        // The override hides the base version, so the shared set-up has to be called explicitly.
        ShippedContentTest::SetUp();
        engine::SceneManager::RegisterScene("Level2", [] {});  // a bare level: no player or enemies of its own
    }
};

TEST_F(HudContentTest, ALevelShowsTheHudWithOutlinedTextsAndTheCrosshairInTheMiddle) {
    Load("Level2");
    ASSERT_TRUE(Find("GamePlayCanvas")->activeSelf());
    game::IGamePlayHud* hud = game::UIManager::instance()->Hud();
    ASSERT_NE(dynamic_cast<game::UIGamePlay*>(hud), nullptr);
    auto* info = game::UIInformationManager::Instance();
    ASSERT_NE(info, nullptr);
    // The HUD and the information manager must refer to the same Text objects; otherwise a value
    // written through one would not appear in the text held by the other.
    EXPECT_EQ(hud->healthText(), info->m_HealthText.get());
    EXPECT_EQ(hud->timerText(), info->m_TimerText.get());
    EXPECT_EQ(hud->ammoText(), info->m_AmmoText.get());
    ASSERT_NE(hud->tapSprite(), nullptr);
    ASSERT_NE(hud->sawpSprite(), nullptr);
    // The list holds pointers to the reference fields, so each is first checked for being assigned
    // and then dereferenced. activeInHierarchy also fails when a parent is switched off, which the
    // object's own flag would not reveal.
    for (const auto* text : {&info->m_LevelText, &info->m_TimerText, &info->m_EnemyText, &info->m_HealthText,
                             &info->m_AmmoText, &info->m_LevelCompleteEnemyText, &info->m_LevelCompleteWeaponText}) {
        ASSERT_TRUE(*text);
        SCOPED_TRACE((*text)->gameObject()->name);
        EXPECT_TRUE((*text)->gameObject()->activeInHierarchy());
        const auto* outline = (*text)->GetComponent<engine::Outline>();
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->effectColor.a, 1.f);
    }
    engine::Image* crosshairs = hud->crosshairs();
    ASSERT_NE(crosshairs, nullptr);
    EXPECT_TRUE(crosshairs->enabled() && crosshairs->gameObject()->activeInHierarchy());
    const engine::Rect screen = static_cast<engine::RectTransform*>(Find("GamePlayCanvas")->transform())->worldRect();
    const engine::Rect cross = static_cast<engine::RectTransform*>(crosshairs->transform())->worldRect();
    // Comparing world rectangles takes the anchors and offsets of all parents into account; half a
    // unit is allowed for rounding.
    EXPECT_NEAR(cross.center().x, screen.center().x, 0.5f);
    EXPECT_NEAR(cross.center().y, screen.center().y, 0.5f);
    EXPECT_FALSE(Find("GamePlayCanvas/SkipTutorial")->activeSelf());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(HudContentTest, TheTouchRigShowsOnlyWithTheTouchSettingFromLevelToLevel) {
    Load("Level1");
    EXPECT_FALSE(Find("GamePlayCanvas/Buttons")->activeSelf());
    EXPECT_TRUE(Find("GamePlayCanvas/Bars")->activeSelf());
    // Going through the menu and into another level shows that the second load does not bring the
    // rig back.
    Load("Menu");
    Load("Level3");
    EXPECT_FALSE(Find("GamePlayCanvas/Buttons")->activeSelf());
}

TEST_F(HudContentTest, WithTouchOnTheRigShowsInEveryLevel) {
    engine::PlayerPrefs::SetInt("touch", 1);
    Load("Level1");
    EXPECT_TRUE(Find("GamePlayCanvas/Buttons")->activeSelf());
    Load("Menu");
    Load("Level3");
    EXPECT_TRUE(Find("GamePlayCanvas/Buttons")->activeSelf());
}

// Only the HUD switches: the player's input does not also read the two buttons as held.
TEST_F(HudContentTest, EachSwitchButtonTapSwitchesTheWeaponOnce) {
    engine::PlayerPrefs::SetInt("touch", 1);
    Load("Level2");
    auto* weapons = game_test::MakeService<game_test::FakeWeaponSet>("PlayerWeapons");
    Touch("GamePlayCanvas/Buttons/RightSwapButton");
    // The finger is still down here, so this reads the input at the moment when a held button
    // could be reported a second time.
    EXPECT_FALSE(game::UIInputManager::Instance()->GetRightSwap());
    // Lifting finger 3 ends the touch begun above and completes the right tap, giving next = 1.
    // The two left taps give previous = 2.
    in.TouchUp(3);
    rt.RunFrames(1);
    Tap("GamePlayCanvas/Buttons/LeftSwapButton");
    Tap("GamePlayCanvas/Buttons/LeftSwapButton");
    EXPECT_EQ(weapons->next, 1);
    EXPECT_EQ(weapons->previous, 2);
}

TEST_F(HudContentTest, TheEnemyCountFollowsTheKills) {
    Load("Level2");
    GameObject* enemies = GameObject::Create("Enemies");
    enemies->AddComponent<FakeEnemyManager>();
    std::vector<GameObject*> soldiers;
    for (int i = 0; i < 3; ++i) soldiers.push_back(GameObject::Create("Soldier", enemies->transform()));
    GameObject::Create("Counter")->AddComponent<game::EnemyCounter>();
    // The frames let the counter start and write its first number. Destroy takes effect while
    // frames run, so each later check needs them too.
    rt.RunFrames(2);
    engine::Text* count = game::UIInformationManager::Instance()->m_EnemyText.get();
    EXPECT_EQ(count->text, "3");
    engine::Object::Destroy(soldiers[0]);
    rt.RunFrames(2);
    EXPECT_EQ(count->text, "2");
    engine::Object::Destroy(soldiers[1]);
    // Two soldiers go at the same time, so the count has to drop from 2 straight to 0.
    engine::Object::Destroy(soldiers[2]);
    rt.RunFrames(2);
    EXPECT_EQ(count->text, "0");
}

TEST_F(HudContentTest, TheDifficultyPopupChoosesOneRangeAndPlaysTheNextLevelThroughTheLoadingScreen) {
    Load("Level1");
    auto* popup = Find("DifficultyCanvas")->GetComponent<game::UIDifficultySelection>();
    popup->Open();
    rt.RunFrames(1);
    // Opened in Level1, the popup describes the level that comes next, so its title carries the
    // number 2.
    EXPECT_EQ(popup->title->text, "关卡 2");
    EXPECT_EQ(popup->imageWeapon->sprite, engine::Assets::Load<engine::Sprite>("WeaponShotgunLocked"));
    // Hard is chosen first so that the tap on Easy has something to undo; the loop then expects
    // one selected range, and highlight 0 is the easy one.
    Tap("DifficultyCanvas/Panel/Ranges/Hard");
    Tap("DifficultyCanvas/Panel/Ranges/Easy");
    for (const char* range : {"Easy", "Medium", "Hard"}) {
        SCOPED_TRACE(range);
        auto* button = Find((std::string("DifficultyCanvas/Panel/Ranges/") + range).c_str())
                           ->GetComponent<game::UIDifficultyButton>();
        const bool easy = std::string(range) == "Easy";
        EXPECT_EQ(button->toggle->isOn(), easy);
        EXPECT_EQ(button->image->sprite, easy ? button->selected : button->unselected);
    }
    EXPECT_EQ(game::DynamicDifficultyManager::Instance()->GetDifficultyHighlight(), 0);
    Tap("DifficultyCanvas/Panel/Play");
    // Closing the popup and showing the loading screen happen at once, while the scene itself may
    // take up to ten seconds to change.
    EXPECT_FALSE(Find("DifficultyCanvas")->activeSelf());
    EXPECT_TRUE(Find("LoadingCanvas")->activeSelf());
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Level2"; }, 10.f));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The player's level clock finds the time tables by class name and tells them which level runs.
TEST_F(HudContentTest, TheLevelClockCanTellTheTimeTablesWhichLevelRuns) {
    Load("Level4");
    engine::Component* times = game::NamedFields::FindInScene("TimeManager");
    ASSERT_EQ(times, game::TimeManager::Instance());
    // Component and field are addressed by strings, which the compiler cannot check against the
    // class, so a mismatch would show up here at run time.
    game::NamedFields::Set(times, "m_LevelIndex", 3);
    EXPECT_EQ(game::TimeManager::Instance()->m_LevelIndex, 3);
}

}  // namespace
