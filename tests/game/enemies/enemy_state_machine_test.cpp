/*
 * Drives enemies through their states frame by frame and checks when each change happens and what
 * it takes with it. The shared fixture supplies the runtime, manager and player; a test places the
 * player, makes an enemy, then runs frames or waits for a state. Changing a state and running its
 * enter handler are separate steps, so many checks depend on exact frame counts. Timers and speeds
 * are overridden where an attack or a movement would disturb what is measured.
 */
#include "game/enemies/enemy_state_machine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/vector_math.h"
#include "tests/game/enemies/enemy_world.h"

namespace {

using namespace enemies_test;

using StateMachine = EnemyTest;

// Far from the player and never turned toward it, so nothing but the test's own changes moves it on.
constexpr Vector3 kOutOfSight(0.f, 0.f, 45.f);

TEST_F(StateMachine, EachStateBeginsWithItsEnterHandlerOnTheFrameAfterTheChange) {
    PlacePlayer(kOutOfSight);
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    rt.RunFrames(1);
    EXPECT_EQ(enemy->state(), State::Idle);  // Init turned to Idle on the first frame
    // The flag is still raised after the change, which means that the handler has yet to run; that
    // is why no clip plays until the next frame.
    EXPECT_TRUE(Machine(enemy)->enter());
    EXPECT_EQ(enemy->CurrentAnimation(), "");
    rt.RunFrames(1);
    EXPECT_FALSE(Machine(enemy)->enter());
    EXPECT_EQ(enemy->CurrentAnimation(), "idle");
}

TEST_F(StateMachine, DeathBeatsEveryOtherConditionAndTheBodyLeavesTheManagerOnTheSecondDispatch) {
    PlacePlayer(kOutOfSight);
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    // A second, living enemy shows that the manager's count drops by exactly one, from 2 to 1.
    MakeEnemy(Vector3(5.f, 0.f, 0.f));
    rt.RunFrames(3);
    ASSERT_EQ(manager->Children(), 2);
    // Both flags would lead to other states, so reaching Dead shows that death is decided ahead of
    // them.
    enemy->isRoaming = enemy->isFollowing = true;
    Kill(enemy);
    // The handle turns false once the enemy is destroyed, so it can be tested after the second
    // frame, when the raw pointer may no longer be used.
    engine::Ref<game::Enemy> body(enemy);
    rt.RunFrames(1);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->state(), State::Dead);
    EXPECT_EQ(manager->Children(), 2);
    rt.RunFrames(1);
    EXPECT_FALSE(body);
    EXPECT_EQ(manager->Children(), 1);
}

TEST(StateMachineRanges, AttackTurnsBackToFollowOnlyBeyondTheSquareRootOfTwoTimesTheAttackDistance) {
    // The two distances lie on either side of the limit. For an attack distance of 5 it is 5 *
    // 1.414, about 7.07, so 6.9 stays in Attack and 7.2 goes back to Follow.
    const struct {
        float distance;
        State state;
    } cases[] = {{6.9f, State::Attack}, {7.2f, State::Follow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EnemyWorld w;
        w.PlacePlayer(Vector3(0.f, 0.f, 3.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
        w.Machine(enemy)->attackTimer.Set(1000.f);  // no attack routine in the way
        // With no run speed the enemy stays at the origin, so the player's z is the distance
        // between them.
        enemy->_speed.run = 0.f;
        ASSERT_TRUE(w.ReachState(enemy, State::Attack, 2.f));
        w.PlacePlayer(Vector3(0.f, 0.f, c.distance));
        w.rt.RunFrames(3);
        EXPECT_EQ(enemy->state(), c.state);
    }
}

TEST_F(StateMachine, AFollowThatNeverComesCloseGivesUpAfterTenSecondsAndDetectionStartsAgain) {
    PlacePlayer(Vector3(0.f, 0.f, 20.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    enemy->_speed.run = 0.f;  // it can never come within the attack distance
    ASSERT_TRUE(ReachState(enemy, State::Follow, 1.f));
    const float since = engine::Time::time();
    // The wait allows one second more than the expected ten; the measured time below is what pins
    // the limit down.
    ASSERT_TRUE(ReachState(enemy, State::Idle, 11.f));
    EXPECT_NEAR(engine::Time::time() - since, game::BaseEnemyStateMachine::kFollowGiveUp, 0.1f);
    EXPECT_FALSE(enemy->isFollowing);
    EXPECT_TRUE(ReachState(enemy, State::Follow, 0.6f)) << "the player is still in plain view";
}

TEST_F(StateMachine, InsideTheStopDistanceTheSoldierStandsForThreeSecondsBeforeItMovesAgain) {
    PlacePlayer(Vector3(0.f, 0.f, 1.5f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    Machine(enemy)->attackTimer.Set(1000.f);
    rt.RunFrames(2);
    // Starts the chase directly instead of waiting for the enemy to notice the player.
    enemy->SetFollow();
    ASSERT_TRUE(ReachState(enemy, State::Attack, 2.f));
    rt.RunSeconds(0.5f);
    // At 4 units the player is outside the stop distance but still within attack range, so only
    // the standing time holds the soldier back. The checks at 2.7 and 3.7 seconds after this move
    // fall on either side of the three seconds.
    PlacePlayer(Vector3(0.f, 0.f, 4.f));
    const Vector3 stood = enemy->position();
    rt.RunSeconds(2.7f);
    EXPECT_LT(engine::VectorMath::Distance(enemy->position(), stood), 0.05f);
    rt.RunSeconds(1.f);
    EXPECT_GT(enemy->position().z, stood.z + 0.2f);
    EXPECT_EQ(enemy->state(), State::Attack);
}

TEST_F(StateMachine, ASoldierTurnedAwayFromThePlayerHoldsItsFireAndKeepsReArming) {
    PlacePlayer(Vector3(0.f, 0.f, 4.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    enemy->_speed.run = 0.f;
    ASSERT_TRUE(ReachState(enemy, State::Attack, 2.f));
    enemy->_speed.rotation = 0.f;  // it can no longer turn to the player
    // An attack already under way is allowed to finish first, so that its shot can't count against
    // the health recorded below.
    ASSERT_TRUE(rt.RunUntil([&] { return !enemy->isAttacking; }, 2.f));
    // The soldier was facing along z, so a player on the x axis is a quarter turn away from its
    // aim.
    PlacePlayer(Vector3(4.f, 0.f, 0.f));
    const float health = player->hitPoints;
    rt.RunSeconds(4.f);
    EXPECT_EQ(player->hitPoints, health);
    EXPECT_EQ(enemy->state(), State::Attack);
    EXPECT_TRUE(Machine(enemy)->attackTimer.set) << "re-armed each time it ran out";
}

TEST_F(StateMachine, AnIdleEnemyStaysIdleAndAPatrollingOneDoesNothing) {
    PlacePlayer(kOutOfSight);
    game::Enemy* idle = MakeEnemy(Vector3(0.f));
    game::Enemy* patrol = MakeEnemy(Vector3(4.f, 0.f, 0.f));
    rt.RunFrames(1);
    patrol->SetState(State::Patrol);
    // Even a kill does not move the enemy out of Patrol: it keeps its state, and the manager keeps
    // both children.
    Kill(patrol);
    rt.RunSeconds(5.f);
    EXPECT_EQ(idle->state(), State::Idle);
    EXPECT_EQ(patrol->state(), State::Patrol);
    EXPECT_EQ(manager->Children(), 2);
}

TEST_F(StateMachine, ARoamerWandersNearItsSpawnPointAndStaysRoamingWhereItArrives) {
    PlacePlayer(kOutOfSight);
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    enemy->_behaviour.type = game::Enemy::BehaviourType::Roam;
    ASSERT_TRUE(ReachState(enemy, State::Roam, 4.f));
    const Vector3 point = Machine(enemy)->roamTarget;
    // The target is measured from the spawn point, not from where the enemy stands; the extra 0.5
    // is tolerance.
    EXPECT_LE(engine::VectorMath::Distance(point, enemy->spawnPoint), game::Enemy::kRoamRadius + 0.5f);
    // Being near the point is not enough, since the enemy could still be passing it; a velocity of
    // zero shows that it has stopped.
    ASSERT_TRUE(rt.RunUntil(
        [&] { return engine::VectorMath::Distance(enemy->position(), point) < 0.3f && enemy->velocity() == engine::kVectorZero; },
        20.f));
    // The extra time shows that arriving does not lead back to the Idle state, although the idle
    // clip plays.
    rt.RunSeconds(2.f);
    EXPECT_EQ(enemy->state(), State::Roam);
    EXPECT_EQ(enemy->CurrentAnimation(), "idle");
}

TEST_F(StateMachine, WithoutAnEnemyOrATargetTheMachineSkipsItsWork) {
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    // A machine on an object with no Enemy component has to get through its frames without
    // touching one.
    auto* lone = GameObject::Create("Lone")->AddComponent<game::EnemyStateMachine>();
    (void)lone;
    rt.RunFrames(2);
    enemy->target = nullptr;
    // Follow and Attack both need a target; without one, each falls back to Idle within two
    // frames.
    enemy->SetState(State::Follow);
    rt.RunFrames(2);
    EXPECT_EQ(enemy->state(), State::Idle);
    enemy->SetState(State::Attack);
    rt.RunFrames(2);
    EXPECT_EQ(enemy->state(), State::Idle);
}

}  // namespace
