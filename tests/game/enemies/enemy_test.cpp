#include "game/enemies/enemy.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "game/level/cube_pickup_manager.h"
#include "tests/game/enemies/enemy_world.h"

namespace {

using namespace enemies_test;

using EnemyDeath = EnemyTest;
using EnemyManagerTest = EnemyTest;

TEST(EnemyDetection, SeesThePlayerWithinThirtyUnitsOnlyWhenTheSightRayReachesIt) {
    const struct {
        const char* what;
        float distance;
        bool wall;
        bool attack;
        bool follows;
    } cases[] = {
        {"29 in the open", 29.f, false, true, true},
        {"29 behind a wall", 29.f, true, true, false},
        {"31 in the open", 31.f, false, true, false},
        {"29 in the open, attacking switched off", 29.f, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyWorld w;
        w.PlacePlayer(Vector3(0.f, 0.f, c.distance));
        if (c.wall) EnemyWorld::Wall(Vector3(0.f, 1.5f, 10.f), Vector3(4.f, 3.f, 1.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
        enemy->_behaviour.attack = c.attack;
        w.rt.RunFrames(2);  // Idle begins on the second frame
        EXPECT_EQ(w.rt.RunUntil([&] { return enemy->isFollowing; }, c.follows ? 0.5f : 3.f), c.follows);
    }
}

TEST(EnemyDetection, AHitFromBeyondTheListeningDistanceMakesItFollowUnlessItMayNotAttack) {
    for (bool attack : {true, false}) {
        SCOPED_TRACE(attack);
        EnemyWorld w;
        w.PlacePlayer(Vector3(0.f, 0.f, 40.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
        enemy->_behaviour.attack = attack;
        w.rt.RunFrames(3);
        enemy->stats()->Damage(1.f, engine::kVectorForward, Vector3(0.f, 1.f, 40.f));
        EXPECT_EQ(enemy->isFollowing, attack);
        w.rt.RunFrames(2);
        EXPECT_EQ(enemy->state(), attack ? State::Follow : State::Idle);
    }
}

TEST_F(EnemyDeath, AKillingShotFlashesRedAndBurstsCubesAboveTheBody) {
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    auto* cubeManager = engine::Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(3.f, 0.f, 0.f));
    rt.RunFrames(2);
    ASSERT_EQ(manager->CubeManager(), cubeManager);
    Kill(enemy);
    EXPECT_EQ(enemy->renderer()->material()->color(), engine::Color::red());
    int active = 0;
    for (engine::Transform* child : cubeManager->poolTransform->children())
        if (child->gameObject()->activeSelf()) {
            ++active;
            EXPECT_GT(child->position().y, 0.5f);
        }
    EXPECT_EQ(active, game::CubePickupManager::CubesPerEnemy);
}

TEST_F(EnemyDeath, HitsRestartTheFlashWhichTurnsWhiteHalfASecondAfterTheLast) {
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    rt.RunFrames(2);
    auto hit = [&] { enemy->stats()->Damage(1.f, engine::kVectorForward, engine::kVectorZero); };
    hit();
    rt.RunSeconds(0.3f);
    hit();
    rt.RunSeconds(0.3f);
    EXPECT_EQ(enemy->renderer()->material()->color(), engine::Color::red());
    rt.RunSeconds(0.3f);
    EXPECT_EQ(enemy->renderer()->material()->color(), engine::Color::white());
}

TEST_F(EnemyDeath, WithoutManagerCubesOrRagdollTheDeathStillRemovesTheBody) {
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    enemy->_dependencies.renderer = nullptr;
    rt.RunFrames(2);
    engine::Ref<game::Enemy> body(enemy);
    Kill(enemy);
    rt.RunFrames(2);
    EXPECT_FALSE(body);
    EXPECT_EQ(manager->Children(), 0);
}

TEST(EnemyAttack, AnExplodingKindAimsForHalfTheAimClipAndEndsWithoutFiring) {
    for (bool explode : {false, true}) {
        SCOPED_TRACE(explode);
        EnemyWorld w;
        w.PlacePlayer(Vector3(0.f, 0.f, 4.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
        enemy->_behaviour.explode = explode;
        w.rt.RunFrames(3);
        bool over = false;
        const float hitPoints = w.player->hitPoints;
        const float started = engine::Time::time();
        enemy->Attack([&] { over = true; });
        EXPECT_TRUE(enemy->isAttacking);
        ASSERT_TRUE(w.rt.RunUntil([&] { return over; }, 2.f));
        const float took = engine::Time::time() - started;
        EXPECT_NEAR(took, explode ? kAimSeconds : kAimSeconds + kFireSeconds, 0.05f);
        EXPECT_FALSE(enemy->isAttacking);
        EXPECT_EQ(w.player->hitPoints < hitPoints, !explode);
    }
}

TEST_F(EnemyManagerTest, PreparesEachEnemyOnce) {
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    rt.RunFrames(1);
    ASSERT_TRUE(enemy->set());
    EXPECT_EQ(enemy->target.get(), player->transform());
    GameObject* other = GameObject::Create("Other");
    other->tag = "Player";
    auto* decoy = other->AddComponent<engine::BoxCollider>();
    (void)decoy;
    manager->player = other->AddComponent<game::FPSPlayer>();
    manager->SetEnemies();
    EXPECT_EQ(enemy->target.get(), player->transform());
}

}  // namespace
