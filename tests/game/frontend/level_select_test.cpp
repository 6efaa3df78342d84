/*
 * Loads the shipped level-select scene with chosen saved values, drives its manager as clicks
 * would, and reads back animators, sprites, saved keys and the scene that loads. Saved state that
 * the scene reads on entry has to be written before Enter, which loads the scene and runs two
 * frames before returning the manager. Effects that take time, such as the panel, paging and level
 * start, are checked after a stretch of run time. The platforms and the older level buttons are
 * clicked through their own handlers.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "game/core/scene_management.h"
#include "game/frontend/level_button.h"
#include "game/frontend/level_selected.h"
#include "game/frontend/new_level_select_manager.h"
#include "game/frontend/ui_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/level_info_manager.h"
#include "tests/game/frontend/front_end_fakes.h"
#include "tests/game/frontend/shipped_content_test.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::NewLevelSelectManager;

// Stands in for the advert placement, which hears of every platform click by the platform's name.
struct FakeAdvertPlacement : engine::Behaviour {
    std::vector<std::string> clicks;
    void ClickEvent(std::string name) { clicks.push_back(name); }
    static void Reflect(engine::Reflection<FakeAdvertPlacement>& r) {
        // Registering the method by name lets code that does not know this type call it.
        r.Method("ClickEvent", &FakeAdvertPlacement::ClickEvent);
    }
};

// The shipped level-select scene, reached from the splash with the saved state a test gives it.
class LevelSelectTest : public game_test::ShippedContentTest {
protected:
    // Each call loads the scene again, so a manager pointer from an earlier call must not be used
    // after it.
    NewLevelSelectManager* Enter() {
        engine::SceneManager::LoadScene("LevelSelect");
        rt.RunFrames(2);
        return NewLevelSelectManager::instance();
    }

    // The path is relative to the root object named LevelSelect. An unknown path gives null, but
    // the root itself must exist because it is dereferenced unchecked.
    static GameObject* InScene(const std::string& path) {
        engine::Transform* t = GameObject::Find("LevelSelect")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    // Gives the zero-based index of the active unlock animation, or -1 when none is active, so 4
    // means platform 5. A second active one records a failure and its index is the one returned.
    static int PlayingUnlock(NewLevelSelectManager& m) {
        int playing = -1;
        for (int i = 0; i < static_cast<int>(m.unlockedAnimations.size()); ++i)
            if (m.unlockedAnimations[i]->activeSelf()) {
                EXPECT_EQ(playing, -1) << "only one unlock plays";
                playing = i;
            }
        return playing;
    }

    // Counts the stars showing sprite 1, the earned one, wherever they stand in the row. Their
    // order is checked separately by the stars test.
    static int EarnedStars(NewLevelSelectManager& m, const std::vector<engine::Ref<engine::Image>>& row) {
        int earned = 0;
        for (const auto& star : row) earned += star->sprite == m.starsSprites[1];
        return earned;
    }
};

TEST_F(LevelSelectTest, TheUnlockKeysAreCreatedAsZeroOnlyWhereMissing) {
    // Two keys are set to 1 beforehand to show that entering the scene does not overwrite them:
    // key 3 must stay 1 while 2, 4, 5 and 6 appear as 0. These "UnlockedLevel" keys are not the
    // "levelUnlocked" keys that other tests write.
    PlayerPrefs::SetInt("UnlockedLevel3", 1);
    PlayerPrefs::SetInt("GameFinished", 1);
    Enter();
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const std::string key = "UnlockedLevel" + std::to_string(n);
        // The presence check comes first because a missing key would also read as 0.
        ASSERT_TRUE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetInt(key), n == 3 ? 1 : 0);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("GameFinished"), 1);
}

TEST_F(LevelSelectTest, OnlyTheNewestUnlockPlaysAndTheLastOneUntilTheGameIsFinished) {
    // The index in plays is normally highest - 1: with keys 1 to 3 set, index 2 plays. The
    // exceptions are no key at all, which plays index 0, key 1 alone, which plays nothing, and a
    // finished game, which plays nothing even with all six keys.
    const struct {
        int highest;
        int gameFinished;
        int plays;
    } cases[] = {{0, 0, 0}, {1, 0, -1}, {2, 0, 1}, {3, 0, 2}, {5, 0, 4}, {6, 0, 5}, {6, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "highest " << c.highest << ", finished " << c.gameFinished);
        // Keys from the previous case, including those the scene wrote itself, would otherwise
        // carry over into this one.
        PlayerPrefs::DeleteAll();
        for (int n = 1; n <= c.highest; ++n) PlayerPrefs::SetInt("levelUnlocked" + std::to_string(n), 1);
        PlayerPrefs::SetInt("GameFinished", c.gameFinished);
        NewLevelSelectManager* m = Enter();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(PlayingUnlock(*m), c.plays);
        for (int n = 1; n <= 6; ++n) {
            // GetState is true for a locked platform. Platform 1 is open even without a key; with
            // highest 3, platforms 4 to 6 are locked.
            EXPECT_EQ(m->levelsInScene[n - 1]->GetState(), n != 1 && n > c.highest) << "platform " << n;
            EXPECT_EQ(InScene("Map/Platform" + std::to_string(n) + "/Lock")->activeSelf(), n != 1 && n > c.highest)
                << "lock " << n;
        }
        // Only this one bit of the mask is required, so the other bits may take any value.
        EXPECT_EQ(m->sceneLight->cullingMask & 4, 4);
    }
}

TEST_F(LevelSelectTest, OnlyLevelTwosKeyUnlocksPlatformTwoAndPlaysItsUnlock) {
    // Key 1 stays unset here, unlike the cases above, so platform 2 must open on its own key and
    // not on an unbroken run of keys.
    PlayerPrefs::SetInt("levelUnlocked2", 1);
    NewLevelSelectManager* m = Enter();
    EXPECT_FALSE(m->levelsInScene[1]->GetState());
    EXPECT_TRUE(m->levelsInScene[2]->GetState());
    EXPECT_EQ(PlayingUnlock(*m), 1);
}

TEST_F(LevelSelectTest, EachLevelShowsItsBestStars) {
    // The out-of-range values 5 and -1 are expected to show no stars at all, so 5 is not cut down
    // to 3.
    const int saved[] = {3, 2, 1, 5, 0, -1};
    const int shown[] = {3, 2, 1, 0, 0, 0};
    for (int n = 1; n <= 6; ++n) PlayerPrefs::SetInt("levelStars" + std::to_string(n), saved[n - 1]);
    NewLevelSelectManager* m = Enter();
    // The manager holds the rows as six separate members; this table of pointers lets the loop
    // reach them by level number.
    const std::vector<engine::Ref<engine::Image>>* rows[] = {&m->starsLevel1, &m->starsLevel2, &m->starsLevel3,
                                                             &m->starsLevel4, &m->starsLevel5, &m->starsLevel6};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // This has to stop the test on failure, since the code below indexes three stars.
        ASSERT_EQ(rows[n - 1]->size(), 3u);
        EXPECT_EQ(EarnedStars(*m, *rows[n - 1]), shown[n - 1]);
        // Earned stars come first.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((*rows[n - 1])[i]->sprite, m->starsSprites[i < shown[n - 1] ? 1 : 0]);
    }
}

TEST_F(LevelSelectTest, ThePanelOpensOnceAndClosingBringsThePlatformsBack) {
    NewLevelSelectManager* m = Enter();
    m->SetLevel(2);
    rt.RunFrames(1);
    // The second choice comes one frame after the first, while the panel is already opening. The
    // level must change to 3 without the panel being triggered again.
    m->SetLevel(3);
    EXPECT_EQ(m->cameraAnimator->GetInteger("selectedLevel"), 3);
    EXPECT_EQ(m->levelInfoManager->level, 3);
    for (const auto& collider : m->platformsCollider) EXPECT_FALSE(collider->enabled());
    rt.RunSeconds(0.5f);
    EXPECT_TRUE(m->missionInfoAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));

    m->CloseInfoCanvas();
    rt.RunSeconds(0.5f);
    // A second "showInfo" left latched would have opened the panel again.
    EXPECT_TRUE(m->missionInfoAnimator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(m->cameraAnimator->GetInteger("selectedLevel"), 0);
    for (const auto& collider : m->platformsCollider) EXPECT_TRUE(collider->enabled());
    // Closing must also lift the open-only-once guard, or this choice would leave the panel
    // hidden.
    m->SetLevel(4);
    rt.RunSeconds(0.5f);
    EXPECT_TRUE(m->missionInfoAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
}

TEST_F(LevelSelectTest, PagingWrapsAndResetsTheChoiceToMedium) {
    NewLevelSelectManager* m = Enter();
    const struct {
        int from;
        bool next;
        int to;
    } cases[] = {{6, true, 1}, {1, false, 6}, {3, true, 4}, {3, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << (c.next ? " next" : " previous"));
        m->SetLevel(c.from);
        // Hard is chosen first so that the 1 expected at the end proves a reset and not merely an
        // untouched default.
        m->SelectHardMode();
        c.next ? m->NextLevel() : m->PreviousLevel();
        // Paging first sends the camera back to 0; the new level number follows only after
        // timeToStartNewAnimation. The extra 0.05 s below leaves a few frames of margin.
        EXPECT_EQ(m->cameraAnimator->GetInteger("selectedLevel"), 0);
        rt.RunSeconds(m->timeToStartNewAnimation + 0.05f);
        EXPECT_EQ(m->level, c.to);
        EXPECT_EQ(m->cameraAnimator->GetInteger("selectedLevel"), c.to);
        EXPECT_EQ(m->levelInfoManager->level, c.to);
        EXPECT_EQ(m->selectedDifficulty, 1);
    }
}

TEST_F(LevelSelectTest, TheChosenDifficultyButtonStandsOut) {
    NewLevelSelectManager* m = Enter();
    m->SelectHardMode();
    // Hard is index 2, so exactly one button may be enlarged and coloured. The other two must keep
    // the normal scale and colour.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Image* button = m->difficultyButtons[i].get();
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, i == 2 ? 1.3f : 1.f);
        EXPECT_EQ(button->color, i == 2 ? m->difficultyBtnSelectedColor : m->difficultyBtnNormalColor);
    }
    EXPECT_EQ(m->selectedDifficulty, 2);
}

TEST_F(LevelSelectTest, StartOnHardPassesItToTheLadderAndLoadsTheLevelASecondLater) {
    NewLevelSelectManager* m = Enter();
    PlayerPrefs::SetInt("levelUnlocked3", 1);
    m->SetLevel(3);
    m->SelectHardMode();
    m->StartLevel();
    // The difficulty is handed over within StartLevel itself, before the delayed load begins.
    EXPECT_EQ(game::DynamicDifficultyManager::Instance()->GetDifficultyHighlight(), 2);
    // The checks after 0.9 s and 1.1 s enclose the one-second delay: the loader is still hidden at
    // the first and showing at the second.
    rt.RunSeconds(0.9f);
    EXPECT_FALSE(game::UIManager::instance()->loader->gameObject()->activeSelf());
    rt.RunSeconds(0.2f);
    EXPECT_TRUE(game::UIManager::instance()->loader->gameObject()->activeSelf());
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Level3"; }, 10.f));
}

TEST_F(LevelSelectTest, ArrivingFromAResultScreenZoomsToTheNextLevelWithoutAnAdvertReport) {
    auto* ads = game_test::MakeService<FakeAdvertPlacement>("ShowADManager");
    engine::Object::DontDestroyOnLoad(ads->gameObject());
    const struct {
        // Level 4 is zoomed to only when the first flag is set. Level 7 lies beyond the six
        // platforms, so it selects nothing.
        int comesFromMenu, levelToZoom, selected;
    } cases[] = {{1, 4, 4}, {1, 7, 0}, {0, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.comesFromMenu << " " << c.levelToZoom);
        PlayerPrefs::SetInt("ComesFromMenu", c.comesFromMenu);
        PlayerPrefs::SetInt("LevelToZoom", c.levelToZoom);
        NewLevelSelectManager* m = Enter();
        rt.RunSeconds(0.2f);
        EXPECT_EQ(m->cameraAnimator->GetInteger("selectedLevel"), c.selected);
        EXPECT_EQ(m->alreadyPlayShowInfo, c.selected != 0);
    }
    // The record covers all three cases: zooming on arrival must not pass through the path that
    // reports a click.
    EXPECT_TRUE(ads->clicks.empty());
}

TEST_F(LevelSelectTest, APlatformClickIsReportedByNameAndIgnoredWhileThePowerUpScreenShows) {
    auto* ads = game_test::MakeService<FakeAdvertPlacement>("ShowADManager");
    engine::Object::DontDestroyOnLoad(ads->gameObject());
    NewLevelSelectManager* m = Enter();
    auto* platform = InScene("Map/Platform2")->GetComponent<game::LevelSelected>();
    // The first click lands while this canvas is active and must do nothing. The single entry
    // expected at the end shows that it was not reported either.
    game::UIManager::instance()->m_PowerUpCanvas->SetActive(true);
    platform->OnMouseDown();
    EXPECT_FALSE(m->alreadyPlayShowInfo);
    game::UIManager::instance()->m_PowerUpCanvas->SetActive(false);
    platform->OnMouseDown();
    EXPECT_EQ(m->level, 2);
    EXPECT_TRUE(m->alreadyPlayShowInfo);
    EXPECT_EQ(ads->clicks, std::vector<std::string>{"Platform2"});
}

TEST_F(LevelSelectTest, TheTopThreeRanksShowTheirTrophiesOverTheShortestOfTheLists) {
    NewLevelSelectManager* m = Enter();
    m->goldenTrophy = std::make_shared<engine::Sprite>();
    m->silverTrophy = std::make_shared<engine::Sprite>();
    m->bronzeTrophy = std::make_shared<engine::Sprite>();
    // Rank 3 appears twice on purpose of the bounds check: row 3 gets the bronze trophy, while row
    // 4 gets none because the medal list has only four entries.
    const char* ranks[] = {"2", "7", "1", "3", "3"};
    for (int i = 0; i < 5; ++i) {
        auto* rank = GameObject::Create("Rank")->AddComponent<engine::Text>();
        rank->text = ranks[i];
        // The rows are appended but checked from index 0, so these lists must be empty in the
        // shipped scene.
        m->UIRanks.push_back(engine::Ref<engine::Text>(rank));
        m->UIScores.push_back(engine::Ref<engine::Text>(GameObject::Create("Score")->AddComponent<engine::Text>()));
        GameObject* trophy = GameObject::Create("Trophy");
        // The trophies start hidden, so an active one at the end must have been switched on by the
        // manager.
        trophy->SetActive(false);
        m->rankTrophyImgs.push_back(engine::Ref<engine::Image>(trophy->AddComponent<engine::Image>()));
    }
    for (int i = 0; i < 4; ++i) m->standardMedal.push_back(engine::Ref<GameObject>(GameObject::Create("Medal")));
    m->GetLeaderboardData();
    const std::shared_ptr<engine::Sprite> shown[] = {m->silverTrophy, nullptr, m->goldenTrophy, m->bronzeTrophy,
                                                     nullptr};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m->rankTrophyImgs[i]->sprite, shown[i]);
        EXPECT_EQ(m->rankTrophyImgs[i]->gameObject()->activeSelf(), shown[i] != nullptr);
        // A medal shows exactly where no trophy does. Row 4 has no medal to look at.
        if (i < 4) EXPECT_EQ(m->standardMedal[i]->activeSelf(), shown[i] == nullptr);
    }
}

TEST_F(LevelSelectTest, TheCubeBalanceShowsAndTheSceneLoadsCleanly) {
    PlayerPrefs::SetInt("CubesPickup", 345);
    NewLevelSelectManager* m = Enter();
    EXPECT_EQ(m->earnedCubes->text, "345");
    EXPECT_EQ(engine::Content::errorCount(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

// The older scheme reads the unlock keys through the menu's build index, which is -1 outside the menu.
TEST_F(LevelSelectTest, TheOlderButtonsAndLocksReadTheLevelsOwnKeysInTheLevelSelect) {
    PlayerPrefs::SetInt("levelUnlocked3", 1);
    Enter();
    // The object's name is what ties a button to its level: "Level3" yields the key
    // "levelUnlocked3" and the scene "Level3".
    auto* button = GameObject::Create("Level3")->AddComponent<game::LevelButton>();
    auto* locked = GameObject::Create("Level4")->AddComponent<game::LevelButton>();
    rt.RunFrames(2);
    EXPECT_EQ(button->UnlockKey(), "levelUnlocked3");
    EXPECT_EQ(button->LevelToLoad, "Level3");
    // Lock 1 is hidden without a key, and lock 3 through the key set above.
    const bool hidden[] = {true, false, true, false, false, false};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(!InScene("Map/Platform" + std::to_string(n) + "/Lock")->activeSelf(), hidden[n - 1]) << n;
    EXPECT_EQ(PlayerPrefs::GetInt("locksChanged"), 0);
    // The locked button has to be clicked first, since the open one leaves the scene. A whole
    // second passes to show that no delayed load follows.
    locked->OnMouseDown();
    rt.RunSeconds(1.f);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
    button->OnMouseDown();
    EXPECT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Level3"; }, 10.f));
}

}  // namespace
