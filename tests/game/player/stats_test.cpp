/*
 * Hits enemies through Stats::Damage and checks the health left, the two events and the damage
 * handlers. MakeEnemy hooks a recorder to all three, so a test can tell how often a hit was
 * reported and with what amount. A test with a difficulty ladder must create it before the enemy,
 * because starting health is already scaled by it.
 */
#include "game/player/stats.h"

#include <gtest/gtest.h>

#include "game/level/dynamic_difficulty_manager.h"
#include "game/player/power_up_levels.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Stats;

class StatsTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    int taken = 0, emptied = 0;
    std::vector<float> amounts;

    void SetUp() override { game_test::MakeRegistry(); }

    Stats* MakeEnemy(float maxHealth) {
        GameObject* enemy = GameObject::Create("Soldier");
        // Health is taken from maxHealth once the enemy runs, so the value and the listeners go in
        // while it is inactive.
        enemy->SetActive(false);
        auto* stats = enemy->AddComponent<Stats>();
        stats->maxHealth = maxHealth;
        stats->onDamageTaken().AddListener([this] { ++taken; });
        stats->onNoMoreHealth().AddListener([this] { ++emptied; });
        stats->AddOnDamage([this](float amount, Vector3, Vector3) { amounts.push_back(amount); });
        enemy->SetActive(true);
        rt.RunFrames(1);
        return stats;
    }

    // The ladder in steps of 0.125 on hard: 1.375 at its middle step.
    game::DynamicDifficultyManager* MakeHardLadder() {
        GameObject* go = GameObject::Create("Difficulty");
        go->SetActive(false);
        auto* ladder = go->AddComponent<game::DynamicDifficultyManager>();
        ladder->m_Increment = 0.125f;
        go->SetActive(true);
        ladder->DifficultySelected(2);
        return ladder;
    }
};

TEST_F(StatsTest, BothBulletPowerUpsMakeEveryHitCountSevenQuartersOver) {
    game::PowerUpLevels::bullet = game::PowerUpLevels::bulletRIP = 1;
    Stats* stats = MakeEnemy(100.f);
    // With both power-ups at level 1, 10 counts as 10 x 1.75 = 17.5. The handler hears the scaled
    // amount, not the one passed in.
    stats->Damage(10.f, Vector3(0.f, 0.f, 1.f), Vector3(0.f));
    EXPECT_FLOAT_EQ(stats->Health(), 82.5f);
    EXPECT_EQ(amounts, std::vector<float>{17.5f});
}

TEST_F(StatsTest, AnOverkillEmptiesHealthAndRaisesEachEventOnceLaterHitsNothing) {
    Stats* stats = MakeEnemy(30.f);
    stats->Damage(100.f, Vector3(0.f), Vector3(0.f));
    EXPECT_EQ(stats->Health(), 0.f);
    EXPECT_FALSE(stats->Alive());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(emptied, 1);
    // Health is already 0, so this hit must reach neither the events nor the handler, and all
    // three counts stay at 1.
    stats->Damage(5.f, Vector3(0.f), Vector3(0.f));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(amounts.size(), 1u);
}

TEST_F(StatsTest, HealthStartsAtTheDifficultyAndFollowsItsChanges) {
    game::DynamicDifficultyManager* ladder = MakeHardLadder();
    Stats* stats = MakeEnemy(40.f);
    EXPECT_FLOAT_EQ(stats->Health(), 55.f);  // 40 x 1.375
    // One step down the ladder takes m_TimesToDieToLower deaths and brings 1.375 to 1.25.
    for (int death = 0; death < ladder->m_TimesToDieToLower; ++death) ladder->IncrementDeath();
    ASSERT_FLOAT_EQ(ladder->GetDifficulty(), 1.25f);
    // The call goes by name, so renaming the method means changing this string as well.
    stats->gameObject()->SendMessage("RecalculateDifficulty");
    EXPECT_FLOAT_EQ(stats->Health(), 50.f);  // 55 / 1.375 x 1.25
}

TEST_F(StatsTest, WithoutALadderHealthIsTheMaximumAndStaysOnChanges) {
    Stats* stats = MakeEnemy(40.f);
    EXPECT_FLOAT_EQ(stats->Health(), 40.f);
    stats->RecalculateDifficulty();
    EXPECT_FLOAT_EQ(stats->Health(), 40.f);
}

TEST_F(StatsTest, AnUnsubscribedHandlerHearsNoMoreHits) {
    Stats* stats = MakeEnemy(100.f);
    int heard = 0;
    const Stats::Token token = stats->AddOnDamage([&](float, Vector3, Vector3) { ++heard; });
    stats->Damage(1.f, Vector3(0.f), Vector3(0.f));
    stats->RemoveOnDamage(token);
    stats->Damage(1.f, Vector3(0.f), Vector3(0.f));
    EXPECT_EQ(heard, 1);
    // The handler added in MakeEnemy has its own subscription and hears both hits.
    EXPECT_EQ(amounts.size(), 2u);
}

}  // namespace
