/*
 * Checks how a tank picks its state as frames run. The distance to the player normally decides:
 * under 50 it fires, between 50 and 70 it attacks, and otherwise it idles. Death and a running
 * search each override that choice. The tests set the distance, health or search fields directly
 * and let frames pass before they read the state.
 */
#include "game/vehicles/tank_state_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "tests/game/vehicles/tank_world.h"

namespace {

using namespace tank_test;

// The player's centre straight ahead of the tank's centre, at a 3-D distance d.
void PlaceAhead(TankWorld& w, const TankWorld::Tank& t, float d) {
    // PlacePlayer would not do here, because it adds 1 to y: for d = 50 the distance would be
    // sqrt(50 * 50 + 1), about 50.01, and the tank would attack instead of idling.
    w.player->transform()->SetPosition(t.position() + Vector3(0.f, 0.f, d));
}

TEST(TankStates, BothDistanceBandsLeaveOutTheirBounds) {
    const struct {
        float distance;
        AIStates state;
        float stoppingDistance;
    } cases[] = {
        {49.9f, AIStates::_Firing, 45.f}, {50.f, AIStates::_Idle, 0.f},     {50.1f, AIStates::_Attacking, 45.f},
        {69.9f, AIStates::_Attacking, 45.f}, {70.f, AIStates::_Idle, 0.f}, {90.f, AIStates::_Idle, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        TankWorld w;
        TankWorld::Tank t = w.MakeTank(Vector3(0.f, 0.f, -60.f), engine::kVectorForward, [](TankWorld::Tank& tank) {
            tank.movement->tankMovementSpeed = 0.f;  // the distance stays as placed
        });
        w.rt.RunFrames(1);
        PlaceAhead(w, t, c.distance);
        w.rt.RunFrames(2);
        EXPECT_EQ(t.state(), c.state);
        EXPECT_EQ(t.agent->stoppingDistance, c.stoppingDistance);
    }
}

TEST_F(TankTest, TheFirstFrameTurnsTheNewTankIdle) {
    TankWorld::Tank t = MakeTank(Vector3(0.f));
    EXPECT_EQ(t.state(), AIStates::_Initialized);
    rt.RunFrames(1);
    EXPECT_EQ(t.state(), AIStates::_Idle);
}

TEST_F(TankTest, ASearchingTankIgnoresAPlayerWithinRangeUntilTheSearchEnds) {
    TankWorld::Tank t = MakeTank(Vector3(0.f, 0.f, -60.f));
    rt.RunFrames(1);
    t.turret->GhostObject2->SetPosition(t.position() + Vector3(0.f, 0.f, -40.f));
    t.states->isSearching = true;
    t.states->myAIState = AIStates::_Searching;
    // At 30 the tank would fire if it were not searching.
    PlaceAhead(*this, t, 30.f);
    rt.RunSeconds(2.f);
    EXPECT_EQ(t.state(), AIStates::_Searching);
    EXPECT_EQ(t.agent->stoppingDistance, 0.f);
    // The 2 s above and these 10 s together exceed the search's own 10 s limit, so it has to end
    // here, by arrival or by time.
    ASSERT_TRUE(rt.RunUntil([&] { return !t.states->isSearching; }, 10.f));
    rt.RunFrames(1);
    EXPECT_NE(t.state(), AIStates::_Searching);
}

TEST_F(TankTest, NoHealthLeftStopsTheTankEveryFrameUntilItIsGone) {
    TankWorld::Tank t = MakeTank(Vector3(0.f));
    rt.RunFrames(1);
    // Written on the state controller itself, so this way into death needs no ApplyDamage.
    t.states->health = 0.f;
    rt.RunFrames(1);
    EXPECT_EQ(t.state(), AIStates::_Death);
    EXPECT_TRUE(t.agent->isStopped());
    PlaceAhead(*this, t, 30.f);
    rt.RunFrames(1);
    EXPECT_EQ(t.state(), AIStates::_Death) << "death wins over the distance bands";
}

}  // namespace
