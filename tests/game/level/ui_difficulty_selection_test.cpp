/*
 * Exercises the level popup from outside: a test loads a scene, calls Open, clicks buttons through
 * pointer events, then reads the texts, toggles, ladder, saved range and scene name. The scene
 * must be loaded before Open, because the popup works out its level from the scene that is
 * running. SetUp hangs the popup, the level tables and the difficulty ladder on one kept object,
 * so a test can load several scenes and still use the same pointers.
 */
#include "game/level/ui_difficulty_selection.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/toggle_group.h"
#include "game/core/back_button.h"
#include "game/core/data.h"
#include "game/core/scene_management.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/time_manager.h"
#include "game/level/ui_difficulty_button.h"
#include "game/weapons/player_weapon_settings.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::UIDifficultySelection;

// Sends the press and the release in one call, with no frame in between, so whatever the button
// triggers directly has happened on return; scene changes still need frames afterwards.
void Click(game::UIButton* button) {
    engine::PointerEventData e;
    button->OnPointerDown(e);
    button->OnPointerUp(e);
}

// The popup as the UI root carries it: hidden, kept across loads, over the game's tables and ladder.
class UIDifficultySelectionTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    game::DynamicDifficultyManager* ladder = nullptr;
    UIDifficultySelection* popup = nullptr;
    // Filled in the same order as popup->difficultyButton, so ranges[i] is the button that saves
    // range i.
    std::vector<game::UIDifficultyButton*> ranges;
    game::UIButton* play = nullptr;
    game::UIButton* close = nullptr;
    int level3Loads = 0;

    void SetUp() override {
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        // The callback captures the fixture, so the count belongs to one test and starts at 0 in
        // each.
        engine::SceneManager::RegisterScene("Level3", [this] { ++level3Loads; });
        GameObject* keep = GameObject::Create("Keep");
        // The popup and the ladder sit under this object; without this call the first LoadNow
        // would destroy them and leave the fixture's raw pointers dangling.
        engine::Object::DontDestroyOnLoad(keep);
        auto* times = keep->AddComponent<game::TimeManager>();
        // The three tables run in parallel with index 0 for Level1. Opening in level 2 offers
        // level 3, which reads index 2: 3 minutes, 5 seconds, 12 enemies. Level6 would need index
        // 6, one past the end.
        times->m_MinutesToBeat = {2, 2, 3, 4, 4, 5};
        times->m_SecondsToBeat = {0, 30, 5, 5, 30, 0};
        times->m_EnemiesInLevel = {8, 10, 12, 14, 16, 20};
        ladder = keep->AddComponent<game::DynamicDifficultyManager>();
        game::Locator::Add(ladder);
        BuildPopup(keep);
    }

    void BuildPopup(GameObject* keep) {
        GameObject* go = GameObject::Create("Difficulty", keep->transform());
        // Hidden before any component is added, so the popup first becomes active in Open, when
        // all the references below are already set.
        go->SetActive(false);
        popup = go->AddComponent<UIDifficultySelection>();
        for (auto* text : {&popup->title, &popup->content1, &popup->content2})
            *text = Ref<engine::Text>(GameObject::Create("Text", go->transform())->AddComponent<engine::Text>());
        play = GameObject::Create("Play", go->transform())->AddComponent<game::UIButton>();
        close = GameObject::Create("Close", go->transform())->AddComponent<game::UIButton>();
        popup->playButton = Ref<game::UIButton>(play);
        popup->closeButton = Ref<game::UIButton>(close);
        auto* group = GameObject::Create("Ranges", go->transform())->AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* range = GameObject::Create("Range", group->transform());
            auto* button = range->AddComponent<game::UIDifficultyButton>();
            button->toggle = Ref<engine::Toggle>(range->AddComponent<engine::Toggle>());
            button->toggle->SetGroup(group);
            popup->difficultyButton.push_back(Ref<game::UIDifficultyButton>(button));
            ranges.push_back(button);
        }
    }

    // Reads the toggles themselves, in range order, so a comparison shows both that the right one
    // is on and that the others are off.
    std::vector<bool> TogglesOn() const {
        std::vector<bool> on;
        for (auto* range : ranges) on.push_back(range->toggle->isOn());
        return on;
    }

    std::string Text(const Ref<engine::Text>& text) const { return text->text; }
};

TEST_F(UIDifficultySelectionTest, OpenInALevelOffersTheNextLevelWithTheSavedRange) {
    // Saved before Open, since the popup is expected to pick up this range and pass it to the
    // ladder: range 2 turns on the third toggle and gives ladder index 7.
    game::Data::DifficultySelected(2);
    game_test::LoadNow(rt, "Level2");
    popup->Open();
    rt.RunFrames(1);
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->level, 2);
    EXPECT_EQ(Text(popup->title), "关卡 3");
    EXPECT_EQ(Text(popup->content1), "任务: 消灭 12  敌人");
    // Seconds are padded to two digits, so 5 shows as 3:05.
    EXPECT_EQ(Text(popup->content2), "完成 3:05 任务以永久获取这个武器");
    EXPECT_EQ(TogglesOn(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ladder->DifficultyIndex(), 7);
    EXPECT_EQ(game::BackButton::TopPopup(), popup);
}

TEST_F(UIDifficultySelectionTest, TheNextLevelsRewardWeaponShowsLockedOrAlreadyWon) {
    auto locked = std::make_shared<engine::Sprite>(), won = std::make_shared<engine::Sprite>();
    popup->weaponReward.settings = std::make_shared<game::PlayerWeaponSettings>();
    // Indexed by the current level like the tables: Level1 leads to index 1, the AK47, while
    // Level2 asks for index 2, beyond this two-entry list, and so has no reward picture.
    popup->weaponReward.settings->unlockables = {game::WeaponID::M1911, game::WeaponID::AK47};
    // The picture for a won weapon comes before the one for a locked weapon.
    popup->weaponReward.element = {{game::WeaponID::AK47, won, locked}};
    popup->imageWeapon =
        Ref<engine::Image>(GameObject::Create("Weapon", popup->transform())->AddComponent<engine::Image>());
    const struct {
        const char* scene;
        bool unlocked;
        const char* says;
        std::shared_ptr<engine::Sprite> picture;
    } cases[] = {{"Level1", false, "完成 2:30 任务以永久获取这个武器", locked},
                 {"Level1", true, "你已经解锁了永久武器", won},
                 {"Level2", false, "完成 3:05 任务以永久获取这个武器", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scene << (c.unlocked ? " won" : ""));
        // Written on every pass, false included, so no case inherits the unlock from the one
        // before.
        game::Data::WeaponUnlocked(game::WeaponID::AK47, c.unlocked);
        game_test::LoadNow(rt, c.scene);
        popup->Open();
        EXPECT_EQ(Text(popup->content2), c.says);
        // The Level2 case follows one that showed a picture, so expecting null here also proves
        // that the old sprite is cleared.
        EXPECT_EQ(popup->imageWeapon->sprite, c.picture);
        EXPECT_EQ(popup->imageWeapon->enabled(), c.picture != nullptr);
        // Hides the popup so that the next case opens it from the closed state again.
        popup->gameObject()->SetActive(false);
    }
}

TEST_F(UIDifficultySelectionTest, OutsideALevelOrAfterTheLastOneItLogsAndStaysClosed) {
    for (const char* scene : {"Menu", "LevelSelect", "Level6"}) {
        SCOPED_TRACE(scene);
        game_test::LoadNow(rt, scene);
        // Created after the load and once per pass, so the message found must come from this Open.
        engine::LogCapture log;
        popup->Open();
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_TRUE(log.Contains("UIDifficultySelection.Open"));
        // A refused Open must leave no entry among the popups, or the back key would go to
        // something that is not on screen.
        EXPECT_EQ(game::BackButton::PopupCount(), 0);
    }
}

TEST_F(UIDifficultySelectionTest, ARangeButtonChoosesItsRangeAloneAndSavesIt) {
    game_test::LoadNow(rt, "Level1");
    popup->Open();
    rt.RunFrames(1);
    Click(ranges[0]);
    EXPECT_EQ(TogglesOn(), (std::vector<bool>{true, false, false}));
    // The highlight is the range, 0 to 2, whereas DifficultyIndex is the finer step on the ladder;
    // range 2 corresponds to 7 below.
    EXPECT_EQ(ladder->GetDifficultyHighlight(), 0);
    EXPECT_EQ(game::Data::DifficultySelected(), 0);
    Click(ranges[2]);
    EXPECT_EQ(TogglesOn(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ladder->DifficultyIndex(), 7);
    EXPECT_EQ(game::Data::DifficultySelected(), 2);
}

TEST_F(UIDifficultySelectionTest, PlayLoadsTheNextLevelOnceHoweverOftenThePopupShowed) {
    game_test::LoadNow(rt, "Level2");
    // Three rounds of opening and hiding come before the real one. If each Open added another
    // click handler to the play button, the single click below would start several loads.
    for (int i = 0; i < 3; ++i) {
        popup->Open();
        popup->gameObject()->SetActive(false);
    }
    popup->Open();
    Click(play);
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Level3"; }, 2.f));
    // Further frames give a second load, if one were queued, the time to run and raise the count.
    rt.RunFrames(3);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(game::SceneManagement::Name(), "Level3");
    EXPECT_EQ(level3Loads, 1);
}

TEST_F(UIDifficultySelectionTest, CloseAndTheBackKeyReturnToTheLevelSelect) {
    const struct {
        const char* name;
        std::function<void()> dismiss;
    } cases[] = {{"close button", [this] { Click(close); }}, {"back key", [] { game::BackButton::Press(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends in LevelSelect, where Open refuses to show the popup, so the level has to
        // be loaded anew.
        game_test::LoadNow(rt, "Level2");
        popup->Open();
        c.dismiss();
        ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "LevelSelect"; }, 2.f));
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
        EXPECT_EQ(game::BackButton::PopupCount(), 0);
    }
}

}  // namespace
