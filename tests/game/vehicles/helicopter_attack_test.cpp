/*
 * Exercises the helicopter's turret and bombs, and the search that follows a lost target, from a
 * single static ray up to whole fights. Tests of the turret attack wait for take-off and then
 * place the player, because the distance between the two is what moves the state machine into
 * attacking. Timed rules are checked by running to just short of a limit and then just past it.
 * Shots are counted through the audio event log, hits through the fall in the player's hit points.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "tests/game/vehicles/helicopter_world.h"

namespace {

using namespace helicopter_test;

// The turret point faces +z; the player is straight to its right, then far ahead.
TEST_F(HelicopterTest, TheSightRayTurnsAtMostTenRadiansASecondAndReachesTheChaseRange) {
    GameObject* turret = Point("TurretPoint", Vector3(0.f, 1.f, 0.f));
    engine::RaycastHit hit;
    PlacePlayer(Vector3(10.f, 0.f, 0.f));
    rt.RunFrames(1);
    // The largest turn in one frame, in radians. It must stay below a quarter turn, or the first
    // ray could already reach the player and the check below would prove nothing.
    const float step = 10.f * engine::Time::deltaTime();
    ASSERT_LT(step, engine::Mathf::PI / 2.f);
    EXPECT_FALSE(game::HelicopterAttack::SightRay(*turret->transform(), *player->transform(), 60.f, -1, hit) &&
                 hit.collider->CompareTag("Player"))
        << "a quarter turn away is more than one frame's turn";
    EXPECT_NEAR(engine::VectorMath::Angle(turret->transform()->forward(), Vector3(1.f, 0.f, 0.f)), 0.f, 0.01f)
        << "but the turret point now faces the player";
    ASSERT_TRUE(game::HelicopterAttack::SightRay(*turret->transform(), *player->transform(), 60.f, -1, hit));
    EXPECT_TRUE(hit.collider->CompareTag("Player"));

    const struct {
        float distance;
        bool seen;
    } cases[] = {{59.f, true}, {61.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // The capsule's radius is 0.5, so the added half puts its near surface exactly at the
        // listed distance: 59 lies inside the 60 long ray, 61 just beyond its end.
        PlacePlayer(Vector3(c.distance + 0.5f, 0.f, 0.f));
        const bool any = game::HelicopterAttack::SightRay(*turret->transform(), *player->transform(), 60.f, -1, hit);
        EXPECT_EQ(any && hit.collider->CompareTag("Player"), c.seen);
    }
}

TEST_F(HelicopterTest, BurstsOfTenShotsEveryFiveSecondsHitThePlayer) {
    MakeHelicopter(Vector3(0.f));
    TakeOff();
    EXPECT_EQ(attack->attackDistance, 60.f) << "the rays are as long as the chase range";
    const float before = player->hitPoints;
    const int shots = Plays("EnemyShot");
    PlacePlayer(Vector3(0.f, 0.f, 10.f));
    ASSERT_TRUE(ReachState(States::ATTACKING, 1.f));
    // Stops 0.1 s short of the next burst; the 0.2 s run further down then crosses the 5 s mark
    // and catches its first shot.
    rt.RunSeconds(4.9f);
    EXPECT_EQ(Plays("EnemyShot") - shots, 10);
    EXPECT_EQ(before - player->hitPoints, 50.f) << "ten bullets of 5 found the player";
    rt.RunSeconds(0.2f);
    EXPECT_EQ(Plays("EnemyShot") - shots, 11) << "the next burst starts 5 s after the first";
}

TEST_F(HelicopterTest, AnEmptyPoolFiresNothingButTheBurstIsStillHeard) {
    // No bullets and no bombs in the pool, so the shooting sound is the one trace a burst can
    // leave.
    MakeHelicopter(Vector3(0.f), {}, 0, 0);
    TakeOff();
    PlacePlayer(Vector3(0.f, 0.f, 10.f));
    ASSERT_TRUE(ReachState(States::ATTACKING, 1.f));
    const float before = player->hitPoints;
    rt.RunSeconds(3.f);
    EXPECT_EQ(player->hitPoints, before);
    EXPECT_GE(Plays("EnemyShot"), 10);
}

TEST_F(HelicopterTest, LosingSightOfThePlayerForFiveSecondsStartsASearch) {
    Attacking();
    ASSERT_TRUE(rt.RunUntil([&] { return attack->PlayerInSight(); }, 1.f));
    EXPECT_TRUE(attack->waitStarted);
    // A roof over the player: the sight ray now ends on it, and no shot gets through.
    Wall(Vector3(0.f, 3.f, 10.f), Vector3(8.f, 1.f, 8.f));
    // Gives the sight check time to meet the roof, and shots already below it time to land, before
    // the hit points are taken as the baseline.
    rt.RunSeconds(0.5f);
    const float before = player->hitPoints;
    EXPECT_FALSE(attack->PlayerInSight());
    // About 4.5 s without sight have now passed, still under the limit of 5; the wait that follows
    // carries it over.
    rt.RunSeconds(4.f);
    EXPECT_EQ(states->currentState, States::ATTACKING);
    EXPECT_EQ(player->hitPoints, before) << "shots whose aim ray is blocked are not fired";
    ASSERT_TRUE(ReachState(States::SEARCHING, 1.f));
    rt.RunFrames(1);
    EXPECT_TRUE(search->startFlying);
    EXPECT_FALSE(attack->checkForPlayerInSight);
}

TEST_F(HelicopterTest, TheLostSightTimerOutlivesTheTurretAttack) {
    Attacking();
    ASSERT_TRUE(rt.RunUntil([&] { return attack->PlayerInSight(); }, 1.f));
    Wall(Vector3(0.f, 3.f, 10.f), Vector3(8.f, 1.f, 8.f));
    // waitStarted drops once sight is lost, which marks the lost-sight timer as running before the
    // player is moved out of turret range.
    ASSERT_TRUE(rt.RunUntil([&] { return !attack->waitStarted; }, 1.f));
    agent->speed = 0.f;  // the chase would find the player again before the timer runs out
    // From a height between 17.8 and 24.2 the player is now about 53 to 55 away: beyond the attack
    // range of 40 but inside the chase range of 60.
    PlacePlayer(Vector3(0.f, 0.f, 50.f));
    ASSERT_TRUE(ReachState(States::CHASING, 0.5f));
    ASSERT_TRUE(ReachState(States::SEARCHING, 5.f)) << "the timer started under the roof still runs out";
}

TEST_F(HelicopterTest, TheGunPitchesTowardThePlayerWithinItsLimits) {
    Attacking();
    rt.RunFrames(60);
    // With the helicopter about 17.8 up and the player's centre at 1, the drop is 16.8. At 2 ahead
    // the raw pitch is near 45 and is held at 30; at 30 ahead it is atan(16.8 / 34.4), about 26,
    // and passes unchanged; a height offset of 15 brings it down to the lower limit of 5.
    const struct {
        float ahead;
        float heightOffset;
        float pitch;  // 0: the unclamped value
    } cases[] = {{2.f, 0.f, 30.f}, {30.f, 0.f, 0.f}, {30.f, 15.f, 5.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        attack->heightOffset = c.heightOffset;
        PlacePlayer(Vector3(0.f, 0.f, c.ahead));
        rt.RunFrames(3);
        const Vector3 self = heli->transform()->position();
        // Distance() is the straight line between the two, not the run along the ground, so the
        // ratio stays at or below 1 and the unclamped pitch at or below 45.
        const float expected =
            c.pitch != 0.f ? c.pitch
                           : std::atan((self.y - PlayerPosition().y) / Distance()) * engine::Mathf::Rad2Deg;
        // Shows that the free value lies above the lower limit, so a gun stuck at 5 could not pass
        // as unclamped.
        if (c.pitch == 0.f) EXPECT_GT(expected, 5.f);
        EXPECT_NEAR(attack->turretGunTransform->localEulerAngles().x, expected, 0.05f);
    }
}

TEST_F(HelicopterTest, ABombingRunDropsTwoBombsEveryThreeSecondsTheFirstAtOnce) {
    MakeHelicopter(Vector3(0.f));
    TakeOff();
    const int drops = Plays("BombDrop");
    bombing->StartAttack();
    // The first drop happens inside StartAttack, before any frame runs. Both spawners release a
    // bomb but share one sound, so the sound counts drops, not bombs.
    EXPECT_EQ(Plays("BombDrop") - drops, 1);
    EXPECT_TRUE(pool->bombList[0]->activeSelf() && pool->bombList[1]->activeSelf());
    EXPECT_FALSE(pool->bombList[2]->activeSelf());
    rt.RunSeconds(2.9f);
    EXPECT_EQ(Plays("BombDrop") - drops, 1);
    rt.RunSeconds(0.2f);
    EXPECT_EQ(Plays("BombDrop") - drops, 2);
    bombing->StopAttack();
    rt.RunSeconds(4.f);
    EXPECT_EQ(Plays("BombDrop") - drops, 2);
}

TEST_F(HelicopterTest, WithOneFreeBombOnlyTheFirstSpawnerDrops) {
    MakeHelicopter(Vector3(0.f), {}, 0, 1);
    TakeOff();
    bombing->StartAttack();
    GameObject* bomb = pool->bombList[0].get();
    ASSERT_TRUE(bomb->activeSelf());
    // Compared before a frame runs, while the bomb is still where it was released.
    EXPECT_LT(engine::VectorMath::Distance(bomb->transform()->position(), bombing->bombInstantiators[0]->position()),
              0.1f);
}

TEST_F(HelicopterTest, ABombBurstingNearThePlayerHurtsThemWithItsAreaDamage) {
    MakeHelicopter(Vector3(0.f), {}, 0, 6);
    TakeOff();
    states->SetEnabled(false);  // the player is near: no turret attack turning the spawners away
    // The spawners sit 0.8 to either side, so the bombs land about 5.2 and 6.8 from the player.
    // With a radius of 6 one of them hurts, for 20 rather than 40.
    PlacePlayer(Vector3(6.f, 0.f, 0.f));
    const float before = player->hitPoints;
    bombing->StartAttack();
    ASSERT_TRUE(rt.RunUntil([&] { return !pool->bombList[0]->activeSelf(); }, 4.f));
    EXPECT_EQ(before - player->hitPoints, 20.f) << "one of the two bombs burst within 6 of the player";
    EXPECT_TRUE(pool->explosionList[0]->activeSelf() && pool->explosionList[1]->activeSelf());
}

TEST_F(HelicopterTest, ASearchFindsThePlayerAndChasesOrGivesUpAfterFifteenSeconds) {
    MakeHelicopter(Vector3(0.f));
    TakeOff();
    states->FromAttackToSearch();
    rt.RunFrames(2);
    ASSERT_TRUE(search->startFlying);
    EXPECT_EQ(search->searchingWaypointsList[0]->parent(), searchParent) << "the pattern stays where it was";
    // About 50 away in a straight line: near enough to be found by the search, too far for the
    // turret, so the state settles on chasing.
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    ASSERT_TRUE(ReachState(States::CHASING, 1.f));
    rt.RunFrames(1);
    EXPECT_TRUE(chase->startChasing);
    EXPECT_FALSE(search->startFlying);
    // Ending the search hangs the waypoints under the helicopter again, so they travel with it
    // until the next search leaves them behind.
    EXPECT_EQ(search->searchingWaypointsList[0]->parent(), heli->transform());

    PlacePlayer(Vector3(150.f, 0.f, 150.f));
    states->FromAttackToSearch();
    rt.RunSeconds(14.9f);
    EXPECT_EQ(states->currentState, States::SEARCHING);
    ASSERT_TRUE(ReachState(States::FLYING, 0.2f));
    // A chase range of 0 is how the helicopter ignores the player for a while after giving up.
    EXPECT_EQ(states->GetChasingDistance(), 0.f);
}

}  // namespace
