#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/services/files.h"
#include "engine/services/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/enemies/enemy_weapon.h"
#include "game/level/balance_central.h"
#include "game/level/enemy_counter.h"
#include "game/level/i_level_player.h"
#include "game/level/point_system_manager.h"
#include "game/level/result_screen_controller.h"
#include "game/level/time_manager.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/stats.h"
#include "game/weapons/ammo_pickup_c17.h"
#include "tests/engine/services/temp_folder.h"
#include "tests/scenarios/level_run.h"
#include "tests/support/scripted_player.h"

using namespace engine;

namespace {

constexpr float kMaxFightSeconds = 240.f;
constexpr float kCountUpSeconds = 6.f;  // the result screen's parts count up, then the total

// One game from the splash on, in a data folder of its own, worked with the mouse as a person would.
struct Game : scenario::LevelRun {
    using LevelRun::LevelRun;

    // Splash, menu, Play, the first platform of the level select, Start, and through the loading screen.
    bool ReachLevel1() { return ReachLevelSelect() && StartLevel(1); }
};

// What a won run showed, for the checks and for comparing runs.
struct Outcome {
    int enemies = 0, enemiesToDefeat = 0;  // in the level, and in its goals
    bool won = false;
    float lowestHealth = 100.f;
    int enemyShots = 0;
    float killToResult = 0.f;  // seconds from the last kill to the result screen
    bool clockStopped = false;
    int levelBonus = 0, timeBonus = 0, total = 0;
    std::string finalScore;  // as the result screen shows it once counted up
    bool nextLoadsLevelSelect = false;
    std::optional<PreferenceStore::Values> saved;  // the preference file after "Next"
    int contentErrors = 0;
};

// Before the level's first frame: takes something out of the loaded scene.
using Preparation = std::function<void()>;

// Plays Level 1 from the splash, on easy, to the result screen and its "Next".
Outcome PlayLevel1(const std::string& dataDir, const Preparation& prepare = {}) {
    Outcome out;
    Game g(dataDir);
    SceneManager::sceneLoaded().Add([&](Scene& scene, LoadSceneMode) {
        if (scene.name == "Level1" && prepare) prepare();
    });
    if (!g.ReachLevel1()) {
        ADD_FAILURE() << "the main road never reached Level1";
        return out;
    }
    Transform* enemies = g.Enemies();
    if (!enemies) {
        ADD_FAILURE() << "Level1 has no enemy manager";
        return out;
    }
    out.enemies = enemies->childCount();
    out.enemiesToDefeat = game::TimeManager::Instance()->Enemies(0);
    auto* player = game::Locator::Get<game::FPSPlayer>();
    g.AddScriptedPlayer();
    out.won = g.rt.RunUntil(
        [&] {
            out.lowestHealth = std::min(out.lowestHealth, player->hitPoints);
            return enemies->childCount() == 0;
        },
        kMaxFightSeconds);
    if (!out.won) {
        ADD_FAILURE() << enemies->childCount() << " enemies left, the player at " << player->hitPoints;
        return out;
    }
    const double lastKill = Time::time();
    for (const auto& e : AudioSystem::Current().events()) out.enemyShots += e.clip == "EnemyShot";
    const game::ILevelPlayer* clock = game::ILevelPlayer::Find();
    const int minutes = clock->GetMinutes(), seconds = clock->GetSeconds();
    auto* points = game::Locator::Get<game::PointSystemManager>();
    game::ResultScreenController* screen = points->resultScreen.get();
    if (!g.rt.RunUntil([&] { return screen->gameObject()->activeSelf(); }, 2.f * game::EnemyCounter::kResultScreenDelay)) {
        ADD_FAILURE() << "no result screen";
        return out;
    }
    out.killToResult = static_cast<float>(Time::time() - lastKill);
    out.clockStopped = clock->GetMinutes() == minutes && clock->GetSeconds() == seconds;
    g.rt.RunSeconds(kCountUpSeconds);
    out.levelBonus = points->LevelFinishBonus;
    out.timeBonus = points->TimeCompletionBonus;
    out.total = points->TotalPoints;
    out.finalScore = screen->finalScoreFly->text;
    g.Click(screen->transform()->Find("Buttons/Next"));
    out.nextLoadsLevelSelect = g.rt.RunUntil([] { return Game::In("LevelSelect"); }, 5.f);
    g.rt.RunFrames(2);
    if (auto text = Files::ReadAll(dataDir + "/" + PreferenceStore::kFileName)) out.saved = PreferenceStore::Parse(*text);
    out.contentErrors = Content::errorCount();
    return out;
}

struct Level1Scenario : ::testing::Test {
    engine_test::TempFolder folder, again;
};

TEST_F(Level1Scenario, ScriptedPlayerWinsFromTheSplash) {
    const Outcome run = PlayLevel1(folder.path());
    EXPECT_EQ(run.enemies, 6);
    EXPECT_EQ(run.enemiesToDefeat, run.enemies);
    ASSERT_TRUE(run.won);
    EXPECT_LT(run.lowestHealth, 100.f) << "the enemies never hurt the player";
    EXPECT_GT(run.enemyShots, 0) << "the soldiers never fired";
    EXPECT_TRUE(run.clockStopped);
    EXPECT_NEAR(run.killToResult, game::EnemyCounter::kResultScreenDelay, 0.1f);
    EXPECT_EQ(run.levelBonus, 300);
    EXPECT_GT(run.timeBonus, 0) << "won inside the time to beat";
    EXPECT_EQ(run.finalScore, std::to_string(run.total));
    EXPECT_GT(run.total, run.levelBonus);
    EXPECT_TRUE(run.nextLoadsLevelSelect);
    ASSERT_TRUE(run.saved.has_value()) << "no preference file on disk";
    EXPECT_TRUE(run.saved->contains("levelStars1"));
    EXPECT_TRUE(run.saved->contains("levelUnlocked2"));
    EXPECT_EQ(run.contentErrors, 0);

    EXPECT_EQ(PlayLevel1(again.path()).finalScore, run.finalScore) << "the same run scored differently";
}

// Level 1 hands its pickups, the soldiers' guns, every enemy's health and the walker to the balance.
TEST_F(Level1Scenario, TheBalanceRaisesTheLevelsPickupsEnemiesAndPlayer) {
    Game g(folder.path());
    g.rt.RunFrames(2);
    game::BalanceCentral::instance()->UseNewSettings(
        R"({"numberOfClips": 0, "ammoDrops": 50, "aiDamage": 50, "aiHealthPoints": 50, "healthPacks": 0, "playerSpeed": 50})");
    SceneManager::LoadScene("Level1");
    g.rt.RunFrames(2);
    Transform* level = g.Enemies();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(GameObject::Find("Pistol Rounds 1")->GetComponent<game::AmmoPickupC17>()->ammoToAdd, 21);
    EXPECT_FLOAT_EQ(level->Find("Soldier1")->gameObject()->GetComponent<game::Stats>()->maxHealth, 150.f);
    EXPECT_FLOAT_EQ(level->Find("Spider1")->gameObject()->GetComponent<game::Stats>()->maxHealth, 60.f);
    EXPECT_FLOAT_EQ(level->Find("Soldier5/Gun")->gameObject()->GetComponent<game::EnemyWeapon>()->damage, 3.f);
    EXPECT_FLOAT_EQ(game::Locator::Get<game::FPSRigidBodyWalker>()->walkSpeed, 6.f);
    EXPECT_EQ(Content::errorCount(), 0);
}

// Neither a damaged preference file nor a level without its cube pool keeps the player from the result screen.
TEST_F(Level1Scenario, ADamagedPreferenceFileOrAMissingCubePoolStillEndsOnTheResultScreen) {
    ASSERT_TRUE(Files::WriteAll(folder / PreferenceStore::kFileName, "{\"levelStars1\": 3, "));
    const Outcome damaged = PlayLevel1(folder.path());
    EXPECT_TRUE(damaged.won);
    EXPECT_FALSE(damaged.finalScore.empty());

    const Outcome bare = PlayLevel1(again.path(), [] {
        Object::DestroyImmediate(GameObject::Find("CubePickupManager"));
    });
    EXPECT_TRUE(bare.won);
    EXPECT_FALSE(bare.finalScore.empty());
}

}  // namespace
