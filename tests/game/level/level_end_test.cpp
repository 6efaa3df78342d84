/*
 * These tests play a level to its end and check what that leaves behind: saved stars and unlocks,
 * analytics events, difficulty, result texts and points. The fixture keeps the time, difficulty
 * and analytics components on one object that survives loads, while each level load builds a new
 * player, HUD, enemies, point system and counter. A test sets its options, calls Play to choose
 * the difficulty and load the scene, may set the player's clock, and then usually calls KillAll to
 * win. Fakes registered under the real service names stand in for the player, enemies, texts and
 * analytics. The end-of-level buttons, the level information panel and the checks on the time
 * goals are tested here as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/completed_level_script.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/enemy_counter.h"
#include "game/level/launch_controller.h"
#include "game/level/i_level_analytics.h"
#include "game/level/level_info_manager.h"
#include "game/level/point_system_manager.h"
#include "game/level/time_manager.h"
#include "game/weapons/power_up.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::TimeManager;
using level_test::FakePlayer;

// Gives fixed counts and keeps an event's name only when it carries exactly three parameters with
// NumberOfDeaths at 2. A name in the list therefore also proves that the counts were passed along.
struct FakeAnalytics : engine::Behaviour, game::ILevelAnalytics {
    std::vector<std::string> events;
    void Awake() override { game::Locator::Add(this); }
    int NumberOfDeaths() const override { return 2; }
    int NumberOfDeathWatches() const override { return 1; }
    int NumberOfAmmoWatches() const override { return 0; }
    void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) override {
        if (parameters.size() == 3 && parameters.at("NumberOfDeaths") == 2) events.push_back(name);
    }
    static void Reflect(engine::Reflection<FakeAnalytics>&) {}
};

// Stands in for the enemy manager: the level's enemies are its children.
struct FakeEnemyManager : engine::Behaviour {
    // Registers on waking, so that a lookup for the name given in SetUp finds this object and,
    // through its transform, the soldiers.
    void Awake() override { game::Locator::Add(this); }
    static void Reflect(engine::Reflection<FakeEnemyManager>&) {}
};

// Stands in for the HUD's information texts.
struct FakeInformation : engine::Behaviour {
    engine::Ref<engine::Text> m_LevelText, m_EnemyText, m_LevelCompleteEnemyText, m_LevelCompleteTimerText,
        m_LevelCompletedInTimeText, m_LevelCompleteWeaponText;
    // The reflected names have to match the members letter by letter; a text with a misspelt name
    // could not be reached by field name.
    static void Reflect(engine::Reflection<FakeInformation>& r) {
        r.Field("m_LevelText", &FakeInformation::m_LevelText)
            .Field("m_EnemyText", &FakeInformation::m_EnemyText)
            .Field("m_LevelCompleteEnemyText", &FakeInformation::m_LevelCompleteEnemyText)
            .Field("m_LevelCompleteTimerText", &FakeInformation::m_LevelCompleteTimerText)
            .Field("m_LevelCompletedInTimeText", &FakeInformation::m_LevelCompletedInTimeText)
            .Field("m_LevelCompleteWeaponText", &FakeInformation::m_LevelCompleteWeaponText);
    }
};

// The pointers to player, info and enemies belong to the level loaded last. BuildLevel renews
// them, so a test must use them after Play and not carry them over to another load.
class LevelEndTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    TimeManager* times = nullptr;
    game::DynamicDifficultyManager* difficulty = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakePlayer* player = nullptr;
    FakeInformation* info = nullptr;
    GameObject* enemies = nullptr;
    // Read by BuildLevel, so a change counts from the next level load on.
    int enemyCount = 3;
    bool withEnemyManager = true;
    int level2Loads = 0;

    void SetUp() override {
        // The fakes get their service names before any object is built, since they register as
        // soon as they wake.
        game_test::NameAs<FakePlayer>("FPSPlayer");
        game_test::NameAs<FakeAnalytics>("AnalyticsManager");
        game_test::NameAs<FakeEnemyManager>("EnemyManager");
        game_test::NameAs<FakeInformation>("UIInformationManager");
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        GameObject* keep = GameObject::Create("Keep");
        // Without this the first Play would destroy the managers and leave the fixture's pointers
        // to them dangling.
        engine::Object::DontDestroyOnLoad(keep);
        times = keep->AddComponent<TimeManager>();
        // Minutes, seconds and weapons are read by the same index, which is the level number less
        // one. Level3 uses index 2: a goal of 2:30 and the AK47.
        times->m_MinutesToBeat = {1, 2, 2, 3, 4, 5};
        times->m_SecondsToBeat = {0, 0, 30, 0, 5, 0};
        times->unlockableWeapon = {game::WeaponID::M1911, game::WeaponID::MP5, game::WeaponID::AK47,
                                   game::WeaponID::M4, game::WeaponID::Sniper, game::WeaponID::Bow};
        difficulty = keep->AddComponent<game::DynamicDifficultyManager>();
        analytics = keep->AddComponent<FakeAnalytics>();
        // Registered after the empty scenes, so that these three load with a level in them. The
        // other scenes stay empty.
        for (const char* scene : {"Level2", "Level3", "Tutorial"})
            engine::SceneManager::RegisterScene(scene, [this, scene] {
                // The comparison adds 1 for Level2 and 0 for the other two.
                level2Loads += std::string(scene) == "Level2";
                BuildLevel();
            });
    }

    // Builds the things that are looked up first and the point system and counter last, so the
    // player, texts and soldiers already exist when those two start.
    void BuildLevel() {
        player = GameObject::Create("Player")->AddComponent<FakePlayer>();
        GameObject* hud = GameObject::Create("HUD");
        info = hud->AddComponent<FakeInformation>();
        for (auto* field : {&info->m_LevelText, &info->m_EnemyText, &info->m_LevelCompleteEnemyText,
                            &info->m_LevelCompleteTimerText, &info->m_LevelCompletedInTimeText,
                            &info->m_LevelCompleteWeaponText})
            *field = GameObject::Create("Text", hud->transform())->AddComponent<engine::Text>();
        // When this is skipped, enemies is not renewed, so KillAll must not be called after such a
        // load.
        if (withEnemyManager) {
            enemies = GameObject::Create("Enemies");
            enemies->AddComponent<FakeEnemyManager>();
            for (int i = 0; i < enemyCount; ++i) GameObject::Create("Soldier", enemies->transform());
        }
        GameObject::Create("CF-Looking");
        GameObject::Create("PointSystem")->AddComponent<game::PointSystemManager>();
        GameObject::Create("Counter")->AddComponent<game::EnemyCounter>();
    }

    // The range is chosen before the load so that the level starts with it. The single frame
    // afterwards lets the new components start.
    void Play(const char* scene, int range) {
        difficulty->DifficultySelected(range);
        game_test::LoadNow(rt, scene);
        rt.RunFrames(1);
    }

    // The loop relies on Destroy leaving the children in place until a frame runs. If they went at
    // once, three soldiers would lose the first and the third, and the second would be skipped.
    // The frames then let the counter notice that nobody is left.
    void KillAll() {
        for (int i = 0; i < enemies->transform()->childCount(); ++i)
            engine::Object::Destroy(enemies->transform()->GetChild(i)->gameObject());
        rt.RunFrames(3);
    }

    std::string Text(const engine::Ref<engine::Text>& text) const { return text->text; }
};

TEST_F(LevelEndTest, WinningKeepsTheBestStarsUnlocksTheNextLevelAndReportsOncePerWin) {
    // One death is enough to lower the step inside the chosen range.
    difficulty->m_TimesToDieToLower = 1;
    difficulty->DifficultySelected(2);
    difficulty->IncrementDeath();  // hard, low: a win moves it to the middle, a second one would go higher
    // The index is three times the range plus the step: hard is 2 and low is 0, which gives 6. The
    // win below makes it 7, and a second win would make it 8.
    ASSERT_EQ(difficulty->DifficultyIndex(), 6);
    Play("Level3", 2);
    // Holds the number of enemies in the level as soon as it has started, before the first one
    // dies.
    EXPECT_EQ(PlayerPrefs::GetInt("Killed"), 3);
    EXPECT_EQ(Text(info->m_LevelText), "3");
    EXPECT_EQ(Text(info->m_EnemyText), "3");
    KillAll();
    EXPECT_EQ(Text(info->m_EnemyText), "0");
    // The enemies stay gone for ten more frames. A win counted on each of them would add events
    // and push the index past 7.
    rt.RunFrames(10);
    EXPECT_EQ(PlayerPrefs::GetInt("levelStars3"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("levelUnlocked4"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LastLevelPlayed"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("locksChanged"), 1);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"Level3Completed"});
    EXPECT_EQ(difficulty->DifficultyIndex(), 7);
    EXPECT_EQ(player->clockStops, 1);
    EXPECT_EQ(Text(info->m_LevelCompleteEnemyText), "你消灭了 3 个敌人");

    // An easy win is worth one star, so the 3 saved before must stay. The middle step carries over
    // from the first win: easy starts at 1 and this win lifts it to 2.
    Play("Level3", 0);
    KillAll();
    rt.RunFrames(10);
    EXPECT_EQ(PlayerPrefs::GetInt("levelStars3"), 3);
    EXPECT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(difficulty->DifficultyIndex(), 2);  // easy, high
}

TEST_F(LevelEndTest, TheTimeIsBeatenOnlyWhenStrictlyShorter) {
    // The goal is 2:30. One second less beats it and exactly 2:30 does not; 3:05 also checks that
    // seconds below ten get a leading zero.
    const struct { int minutes, seconds; bool beaten; const char* took; const char* weapon; } cases[] = {
        {2, 29, true, "你花费了: 2:29", "现在你永久获得这把武器了"},
        {2, 30, false, "你花费了: 2:30", "再试一次以永久获得这把武器"},
        {3, 5, false, "你花费了: 3:05", "再试一次以永久获得这把武器"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.took);
        // Forgets the weapon won in the first case, which would otherwise still count as unlocked
        // in the two that miss the goal.
        PlayerPrefs::DeleteAll();
        Play("Level3", 1);
        // The load has just made a new player, so its clock can be set only now, and it must be
        // set before the last kill.
        player->minutes = c.minutes;
        player->seconds = c.seconds;
        KillAll();
        EXPECT_EQ(times->CompletedInTime(), c.beaten);
        EXPECT_EQ(Text(info->m_LevelCompleteTimerText), "任务时间: 2:30");
        EXPECT_EQ(Text(info->m_LevelCompletedInTimeText), c.took);
        EXPECT_EQ(Text(info->m_LevelCompleteWeaponText), c.weapon);
        EXPECT_EQ(game::Data::WeaponUnlocked(game::WeaponID::AK47), c.beaten);
    }
}

TEST_F(LevelEndTest, ABeatenLevelKeepsSayingTheWeaponIsAlreadyWon) {
    // Index 2 is Level3, whose weapon counts as won before the level starts.
    PlayerPrefs::SetInt("WeaponWon2", 1);
    times->m_LevelIndex = 2;
    // 2:10 beats the goal of 2:30 and 2:50 misses it; the text has to be the same for both.
    for (int seconds : {10, 50}) {
        SCOPED_TRACE(seconds);
        Play("Level3", 1);
        player->minutes = 2;
        player->seconds = seconds;
        KillAll();
        EXPECT_EQ(Text(info->m_LevelCompleteWeaponText), "你已经永久获得了这把武器");
    }
}

TEST_F(LevelEndTest, TheResultScreenFollowsEightSecondsAfterTheLastKillOnce) {
    Play("Level2", 1);
    auto* points = game::Locator::Get<game::PointSystemManager>();
    KillAll();
    // Taken after KillAll has run its frames and so slightly later than the real last kill, which
    // the tolerance of 0.1 seconds allows for.
    const float lastKill = engine::Time::time();
    ASSERT_TRUE(rt.RunUntil([&] { return points->levelEndTriggered; }, 10.f));
    EXPECT_NEAR(engine::Time::time() - lastKill, 8.f, 0.1f);
    EXPECT_FALSE(points->doItOnce);
    EXPECT_FALSE(engine::GameObject::Find("CF-Looking"));
    const int total = points->TotalPoints;
    // Once the level has ended, neither a further direct call nor ten more seconds may add points.
    points->SetEnemyBlockPoints();
    rt.RunSeconds(10.f);
    EXPECT_EQ(points->TotalPoints, total);
}

// A level without an enemy manager counts as one with nobody left, so the single frame in Play is
// enough to win it. Easy earns one star.
TEST_F(LevelEndTest, WithoutAnEnemyManagerTheLevelEndsOnItsFirstFrame) {
    withEnemyManager = false;
    Play("Level2", 0);
    EXPECT_EQ(PlayerPrefs::GetInt("levelUnlocked3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("levelStars2"), 1);
}

TEST_F(LevelEndTest, LowHealthSwitchesThePowerUpsOffEvenInTheTutorial) {
    Play("Tutorial", 1);
    // The limit lies between the two values: 11 leaves power-ups on for five frames, and 10.5
    // switches them off within one.
    player->hitPoints = 11.f;
    rt.RunFrames(5);
    EXPECT_FALSE(game::PowerUp::GetNoPowerUp());
    player->hitPoints = 10.5f;
    rt.RunFrames(1);
    EXPECT_TRUE(game::PowerUp::GetNoPowerUp());
    // Medium at its middle step is 3 + 1 = 4, so low health has not moved the difficulty.
    EXPECT_EQ(difficulty->DifficultyIndex(), 4);
}

TEST_F(LevelEndTest, TheLevelInformationPanel) {
    game_test::LoadNow(rt, "LevelSelect");
    times->m_EnemiesInLevel = {5, 8, 12, 14, 16, 20};
    // Replaces the goal of the fourth level with 4:00, to show that zero seconds are written with
    // two digits.
    times->m_MinutesToBeat[3] = 4;
    times->m_SecondsToBeat[3] = 0;
    auto* panel = GameObject::Create("Info")->AddComponent<game::LevelInfoManager>();
    for (auto* field : {&panel->levelNameTxt, &panel->missionDescriptionTxt, &panel->permanentWeaponTxt})
        *field = GameObject::Create("Text")->AddComponent<engine::Text>();
    panel->difficulty = GameObject::Create("Difficulty");
    panel->nextBtn = GameObject::Create("Next");
    panel->levelsNameList = {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"};
    panel->playerWeaponSettings = std::make_shared<engine::SettingsAsset>();
    panel->playerWeaponSettings->data = {{"unlockables", {2, 4, 5, 6, 7, 9}}};  // Sniper is slot 4's
    game::Data::WeaponUnlocked(game::WeaponID::Sniper, true);
    auto locked = std::make_shared<engine::Sprite>(), unlocked = std::make_shared<engine::Sprite>();
    // One sprite fills all locked slots and another all unlocked ones, so the check tells which
    // list was used but not which slot.
    panel->lockedWeaponsSprites.assign(6, locked);
    panel->unlockedWeaponsSprites.assign(6, unlocked);
    panel->permanentWeaponImg = GameObject::Create("Weapon")->AddComponent<engine::Image>();
    // Slot 4 belongs to level 5, so only that case shows the unlocked weapon. Level 9 lies beyond
    // the six levels and must give a name without a number, zero time, zero enemies and no sprite.
    // It comes last because the check after the loop expects the panel to be still on 9.
    const struct {
        int level;
        bool locked;
        const char *name, *time, *mission;
        bool weaponWon;
    } cases[] = {
        {5, false, "关卡5", " 4:05 .", "消灭 16 敌人", true},
        {4, false, "关卡4", " 4:00 .", "消灭 14 敌人", false},
        {3, true, "关卡3 - 未解锁", " 2:30 .", "消灭 12 敌人", false},
        {9, true, "关卡 - 未解锁", " 0:00 .", "消灭 0 敌人", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        panel->SetInfo(c.level, c.locked);
        EXPECT_EQ(panel->levelNameTxt->text, c.name);
        EXPECT_EQ(panel->permanentWeaponTxt->text, c.time);
        EXPECT_EQ(panel->missionDescriptionTxt->text, c.mission);
        EXPECT_EQ(panel->difficulty->activeSelf(), !c.locked);
        EXPECT_EQ(panel->level, c.level);
        if (c.level <= 6) EXPECT_EQ(panel->permanentWeaponImg->sprite, c.weaponWon ? unlocked : locked);
        else EXPECT_EQ(panel->permanentWeaponImg->sprite, nullptr);
    }
    // Destroys the object that holds all the lasting managers, so the difficulty and analytics
    // pointers are no longer usable either. SetInfo then has to log its message and return before
    // it stores level 2.
    engine::Object::DestroyImmediate(times->gameObject());
    engine::LogCapture log;
    panel->SetInfo(2, false);
    EXPECT_TRUE(log.Contains("You need to run from menu level"));
    EXPECT_EQ(panel->level, 9);
}

TEST_F(LevelEndTest, TheEndOfLevelButtonsRetryOrMoveOn) {
    GameObject* root = GameObject::Create("UI");
    root->AddComponent<game::UIManager>();
    GameObject::Create("Launch")->AddComponent<game::LaunchController>();
    // After Level2 the buttons hide and the scene is still Level2 one frame later. Level6 is the
    // last level, so the way leads straight to LevelSelect and the buttons are not hidden.
    const struct { const char* scene; bool hidden; const char* after; } cases[] = {
        {"Level2", true, "Level2"}, {"Level6", false, "LevelSelect"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        game_test::LoadNow(rt, c.scene);
        auto* buttons = GameObject::Create("Buttons")->AddComponent<game::CompletedLevelScript>();
        rt.RunFrames(1);
        // Time stands still here, and NextLevel has to set it running again.
        engine::Time::SetTimeScale(0.f);
        buttons->NextLevel();
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_EQ(!buttons->gameObject()->activeSelf(), c.hidden);
        rt.RunFrames(1);
        EXPECT_EQ(game::SceneManagement::Name(), c.after);
    }
    const int loads = level2Loads;
    game_test::LoadNow(rt, "Level2");
    GameObject::Create("Buttons")->AddComponent<game::CompletedLevelScript>()->TryAgain();
    rt.RunFrames(1);
    EXPECT_EQ(game::SceneManagement::Name(), "Level2");
    // One load comes from LoadNow and one from TryAgain. The scene name alone could not show that
    // the level was loaded again.
    EXPECT_EQ(level2Loads, loads + 2);
}

}  // namespace

namespace {

// An empty message means the goals are accepted. Each bad case spoils one thing: five entries
// instead of six, 60 seconds where 59 is the highest allowed, or a negative minute.
TEST(TimeManagerTest, RefusesGoalsThatDoNotFitSixLevels) {
    engine::Runtime rt;
    const struct { std::vector<int> minutes, seconds; const char* says; } cases[] = {
        {{2, 2, 3, 4, 4, 5}, {0, 30, 0, 5, 30, 0}, ""},
        {{2, 2, 3, 4, 4}, {0, 30, 0, 5, 30, 0}, "m_MinutesToBeat must hold 6 levels, got 5"},
        {{2, 2, 3, 4, 4, 5}, {0, 30, 0, 5, 60, 0}, "m_SecondsToBeat must be 0 to 59, got 60"},
        {{2, -1, 3, 4, 4, 5}, {0, 30, 0, 5, 30, 0}, "m_MinutesToBeat must not be negative, got -1"},
    };
    auto* times = GameObject::Create("Goals")->AddComponent<TimeManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        times->m_MinutesToBeat = c.minutes;
        times->m_SecondsToBeat = c.seconds;
        EXPECT_EQ(times->Validate(), c.says);
    }
}

}  // namespace
