/*
 * Checks what an idle tank does: patrol between way points, turn its turret back to the nose, and
 * become idle again after a search. A search ends on whichever comes first, nearness to its marker
 * or a time limit, so the search tests pick distances and waits that tell the two endings apart.
 */
#include "game/vehicles/tank_idle.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "tests/game/vehicles/tank_world.h"

namespace {

using namespace tank_test;

// Puts the tank into a search without a chase before it. The marker, both flags and the state are
// set together, after a first frame has taken the tank out of _Initialized.
void StartSearch(TankWorld::Tank& t, Vector3 marker) {
    t.turret->GhostObject2->SetPosition(marker);
    t.turret->isPlayerLost = true;
    t.states->isSearching = true;
    t.states->myAIState = AIStates::_Searching;
}

TEST_F(TankTest, ASearchEndsUnderFourUnitsFromTheMarker) {
    TankWorld::Tank t = MakeTank(Vector3(0.f));
    rt.RunFrames(1);
    const Vector3 marker(0.f, 0.f, 30.f);
    StartSearch(t, marker);
    // The 9 s bound is below the 10 s limit, so only arrival can end this search in time.
    ASSERT_TRUE(rt.RunUntil([&] { return t.state() == AIStates::_Idle; }, 9.f));
    const float left = engine::VectorMath::Distance(t.position(), marker);
    EXPECT_LT(left, 4.f);
    EXPECT_GT(left, 3.f);
    EXPECT_FALSE(t.states->isSearching);
    EXPECT_FALSE(t.turret->isPlayerLost);
}

TEST_F(TankTest, ASearchThatNeverArrivesEndsAfterTenSeconds) {
    TankWorld::Tank t = MakeTank(Vector3(0.f, 0.f, -90.f));
    rt.RunFrames(1);
    // The marker is 180 away, too far to reach in 10 s, and both ends still lie on the floor,
    // which spans -100 to 100.
    StartSearch(t, Vector3(0.f, 0.f, 90.f));
    const float since = engine::Time::time();
    ASSERT_TRUE(rt.RunUntil([&] { return t.state() == AIStates::_Idle; }, 11.f));
    EXPECT_NEAR(engine::Time::time() - since, game::TankIdle::kSearchSeconds, 0.05f);
    EXPECT_FALSE(t.idle->waitingToFoundTarget);
}

TEST_F(TankTest, ThePatrolDrivesToARandomWayPointOnceNearTheCurrentOne) {
    TankWorld::Tank t = MakeTank(Vector3(0.f), engine::kVectorRight);
    // The first way point lies under the tank, so a new one is drawn; with two, the far one sooner or later.
    ASSERT_TRUE(rt.RunUntil([&] { return t.idle->lastIndex == 1; }, 5.f));
    ASSERT_TRUE(rt.RunUntil([&] { return t.position().x > 15.f; }, 10.f));
    EXPECT_EQ(t.state(), AIStates::_Idle);
}

TEST_F(TankTest, IdleTurnsTheTurretBackToTheNoseAtEightRadiansASecond) {
    TankWorld::Tank t = MakeTank(Vector3(0.f), engine::kVectorForward, [](TankWorld::Tank& tank) {
        tank.idle->wayPoints.clear();  // the hull stays as it is
    });
    rt.RunFrames(1);
    t.head->SetRotation(engine::QuaternionMath::LookRotation(engine::kVectorRight));
    rt.RunFrames(1);
    const float step = engine::VectorMath::Angle(t.head->forward(), engine::kVectorRight);
    // One frame is 1/60 s, so the step is 8 * 57.3 / 60 = 7.64 degrees. The other 82.4 degrees
    // take about 0.18 s, inside the 0.25 s run below.
    EXPECT_NEAR(step, 8.f * engine::Mathf::Rad2Deg / 60.f, 0.01f);
    rt.RunSeconds(0.25f);
    EXPECT_LT(engine::VectorMath::Angle(t.head->forward(), engine::kVectorForward), 1.f);
}

}  // namespace
