#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/services/files.h"
#include "engine/services/player_prefs.h"
#include "engine/services/preference_store.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/frontend/level_selected.h"
#include "game/frontend/new_level_select_manager.h"
#include "game/level/enemy_counter.h"
#include "game/level/point_system_manager.h"
#include "game/level/result_screen_controller.h"
#include "game/level/time_manager.h"
#include "game/player/fps_player.h"
#include "game/player/heal_zone.h"
#include "tests/engine/services/temp_folder.h"
#include "tests/scenarios/level_run.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

constexpr float kCountUpSeconds = 6.f;  // the result screen's parts count up, then the total

// What each level asks of the scripted player and what winning it is worth.
struct LevelPlan {
    float maxFightSeconds;  // simulated
    int finishBonus;        // the last two levels share the top one
    bool rifle;             // bought in the shop before: the tank's armour wants it
};
constexpr LevelPlan kPlans[] = {
    {120.f, 300, false}, {150.f, 700, false}, {150.f, 1700, false},
    {180.f, 3700, true}, {210.f, 7900, true}, {240.f, 7900, true},
};

std::string Level(int n) { return "Level" + std::to_string(n); }

// Like a person low on health, the scripted player makes for the nearest heal zone left and stands in it
// until it is spent or the player is well again; shot there harder than it heals, it fights on for a while.
struct Medic {
    static constexpr float kLowHealth = 40.f, kWellAgain = 90.f, kPinnedDown = 15.f, kFightOnSeconds = 15.f;
    float setOffAt = 0.f;  // the health when it made for the zone
    float fightOnUntil = 0.f;

    void Look(test_support::ScriptedPlayer& bot, const game::FPSPlayer& player) {
        const float now = static_cast<float>(Time::time());
        if (bot.pickup) {
            if (player.hitPoints >= kWellAgain) bot.pickup = {};
            if (player.hitPoints < setOffAt - kPinnedDown) bot.pickup = {}, fightOnUntil = now + kFightOnSeconds;
            return;
        }
        if (player.hitPoints >= kLowHealth || now < fightOnUntil) return;
        const Vector3 here = player.transform()->position();
        Transform* nearest = nullptr;
        for (game::HealZone* zone : Object::FindObjectsOfType<game::HealZone>()) {
            Transform* at = zone->transform();
            if (!nearest ||
                VectorMath::Distance(at->position(), here) < VectorMath::Distance(nearest->position(), here))
                nearest = at;
        }
        bot.pickup = Ref<Transform>(nearest);
        setOffAt = player.hitPoints;
    }
};

// A game run toward the later levels: the player's scripted stand-in is tuned for their spiders, crowds,
// corridors and tank.
struct Game : scenario::LevelRun {
    using LevelRun::LevelRun;

    test_support::ScriptedPlayer* AddScriptedPlayer(bool rifle) {
        test_support::ScriptedPlayer* bot = LevelRun::AddScriptedPlayer();
        bot->retreatDistance = 4.5f;
        bot->switchMargin = 2.f;
        bot->cornerReached = 0.3f;
        if (rifle) {
            bot->weaponKey = KeyCode::Alpha3;
            bot->fireRange = 45.f;
        }
        return bot;
    }
};

// What a won run showed.
struct Outcome {
    int enemies = 0, enemiesToDefeat = 0;  // in the level, and in its goals
    bool won = false;
    int levelBonus = 0, timeBonus = 0, parts = 0, total = 0;
    std::string finalScore;  // as the result screen shows it once counted up
    bool backOnLevelSelect = false;
    std::optional<PreferenceStore::Values> saved;  // the preference file after "Next"
    std::vector<bool> platformsLocked;              // the level select's platforms after "Next"
    bool unlockPlayed = false;                      // any platform's unlock animation after "Next"
    int contentErrors = 0;
};

// Plays level n from the level select, on easy, with the levels before it unlocked, to the result screen and
// its "Next".
Outcome PlayLevel(int n, const std::string& dataDir) {
    Outcome out;
    Game g(dataDir, [n] {
        for (int earlier = 2; earlier <= n; ++earlier)
            PlayerPrefs::SetInt("levelUnlocked" + std::to_string(earlier), 1);
        if (kPlans[n - 1].rifle) game::Data::WeaponUnlocked(game::WeaponID::AK47, true);
    });
    if (!g.ReachLevelSelect() || !g.StartLevel(n)) {
        ADD_FAILURE() << "the level select never started " << Level(n);
        return out;
    }
    Transform* enemies = g.Enemies();
    if (!enemies) {
        ADD_FAILURE() << Level(n) << " has no enemy manager";
        return out;
    }
    out.enemies = enemies->childCount();
    out.enemiesToDefeat = game::TimeManager::Instance()->Enemies(n - 1);
    auto* player = game::Locator::Get<game::FPSPlayer>();
    const LevelPlan& plan = kPlans[n - 1];
    test_support::ScriptedPlayer* bot = g.AddScriptedPlayer(plan.rifle);
    Medic medic;
    g.rt.RunUntil(
        [&] {
            medic.Look(*bot, *player);
            return enemies->childCount() == 0 || player->hitPoints <= 0.f;
        },
        plan.maxFightSeconds);
    out.won = enemies->childCount() == 0 && player->hitPoints > 0.f;
    if (!out.won) {
        std::string left;
        for (int i = 0; i < enemies->childCount(); ++i) left += " " + enemies->GetChild(i)->gameObject()->name;
        ADD_FAILURE() << "left:" << left << "; the player at " << player->hitPoints;
        return out;
    }
    auto* points = game::Locator::Get<game::PointSystemManager>();
    const Ref<game::ResultScreenController> screen = points->resultScreen;
    const float resultWithin = 2.f * game::EnemyCounter::kResultScreenDelay;
    if (!g.rt.RunUntil([&] { return screen->gameObject()->activeSelf(); }, resultWithin)) {
        ADD_FAILURE() << "no result screen";
        return out;
    }
    g.rt.RunSeconds(kCountUpSeconds);
    if (!screen || !screen->gameObject()->activeInHierarchy()) {
        ADD_FAILURE() << "the result screen closed before its Next";
        return out;
    }
    out.levelBonus = points->LevelFinishBonus;
    out.timeBonus = points->TimeCompletionBonus;
    out.parts = points->CollectingEnemyBlocks + points->LevelFinishBonus + points->TimeCompletionBonus +
                points->DifficultyBonus;
    out.total = points->TotalPoints;
    out.finalScore = screen->finalScoreFly->text;
    g.Click(screen->transform()->Find("Buttons/Next"));
    out.backOnLevelSelect = g.rt.RunUntil([] { return Game::In("LevelSelect"); }, 5.f);
    g.rt.RunFrames(2);
    if (auto text = Files::ReadAll(dataDir + "/" + PreferenceStore::kFileName))
        out.saved = PreferenceStore::Parse(*text);
    if (auto* map = game::NewLevelSelectManager::instance()) {
        for (const auto& platform : map->levelsInScene) out.platformsLocked.push_back(platform->GetState());
        for (const auto& unlock : map->unlockedAnimations) out.unlockPlayed |= unlock->activeSelf();
    }
    out.contentErrors = Content::errorCount();
    return out;
}

int Saved(const Outcome& run, const std::string& key) {
    if (!run.saved) return 0;
    auto found = run.saved->find(key);
    return found != run.saved->end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
}

// The level's end as a player sees it: every enemy of the goals killed, the result screen counted up from the
// level's own bonus and a time bonus to their total, and back on the map with the next level unlocked on disk.
void ExpectWon(int n, const Outcome& run) {
    SCOPED_TRACE(Level(n));
    EXPECT_GT(run.enemies, 0);
    EXPECT_EQ(run.enemiesToDefeat, run.enemies);
    ASSERT_TRUE(run.won);
    EXPECT_EQ(run.levelBonus, kPlans[n - 1].finishBonus) << "scored as another level";
    EXPECT_GT(run.timeBonus, 0) << "won inside the time to beat";
    EXPECT_EQ(run.total, run.parts);
    EXPECT_EQ(run.finalScore, std::to_string(run.total));
    EXPECT_TRUE(run.backOnLevelSelect);
    ASSERT_TRUE(run.saved.has_value()) << "no preference file on disk";
    EXPECT_GE(Saved(run, "levelStars" + std::to_string(n)), 1);
    EXPECT_EQ(Saved(run, "levelUnlocked" + std::to_string(n + 1)), 1);
    EXPECT_EQ(run.contentErrors, 0);
}

struct LevelScenario : ::testing::Test {
    engine_test::TempFolder folder;

    Outcome Win(int n) {
        Outcome run = PlayLevel(n, folder.path());
        ExpectWon(n, run);
        if (n < game::NewLevelSelectManager::kLevels) {
            EXPECT_EQ(Saved(run, "GameFinished"), 0);
            EXPECT_TRUE(run.unlockPlayed) << "the newly unlocked level shows no unlock";
        }
        return run;
    }
};

TEST_F(LevelScenario, ScriptedPlayerWinsLevel1) { Win(1); }
TEST_F(LevelScenario, ScriptedPlayerWinsLevel2) { Win(2); }
TEST_F(LevelScenario, ScriptedPlayerWinsLevel3) { Win(3); }
TEST_F(LevelScenario, ScriptedPlayerWinsLevel4) { Win(4); }
TEST_F(LevelScenario, ScriptedPlayerWinsLevel5) { Win(5); }

// The last level finishes the game: "Next" writes it down and the map then shows every level open, with no
// unlock playing.
TEST_F(LevelScenario, ScriptedPlayerWinsLevel6) {
    const Outcome run = Win(6);
    EXPECT_EQ(Saved(run, "GameFinished"), 1);
    EXPECT_EQ(run.platformsLocked, std::vector<bool>(game::NewLevelSelectManager::kLevels, false));
    EXPECT_FALSE(run.unlockPlayed);
}

}  // namespace
