/*
 * Checks how the state controller chooses between flying, chasing, attacking and searching, and
 * what a change of state does to height, tilt and weapons. One test runs the controller with
 * hardly any other components, to place the player at exact distances; the others fly the full
 * helicopter, where distances include its height. With the ranges of 60 and 40, a player 10 in
 * front of a cruising helicopter is about 25 away and one at (150, 150) over 200, which is how the
 * tests start and end an attack.
 */
#include "tests/game/vehicles/helicopter_world.h"

namespace {

using namespace helicopter_test;

TEST_F(HelicopterTest, StartsFlyingAndPatrolsFromTheFirstWaypointOnceTakenOff) {
    MakeHelicopter(Vector3(0.f), {Vector3(30.f, 0.f, 0.f), Vector3(30.f, 0.f, 30.f)});
    rt.RunFrames(10);
    EXPECT_EQ(states->currentState, States::FLYING);
    EXPECT_FALSE(states->toFly) << "no entry actions for the state it starts in";
    EXPECT_TRUE(states->toChase && states->toAttack && states->toSearch);
    EXPECT_FALSE(movement->startMoving);
    EXPECT_FALSE(agent->hasPath()) << "no patrol during the take-off";
    EXPECT_TRUE(animations->backTilt);

    TakeOff();
    EXPECT_NEAR(Height(), 24.2f, 0.05f);
    EXPECT_EQ(movement->waypointsCounter, 0);
    EXPECT_NEAR(agent->destination().x, 30.f, 0.1f);
    EXPECT_NEAR(agent->destination().z, 0.f, 0.1f);
    EXPECT_NE(movement->flyingPosition, movement->originalPosition);
    // Two waypoints: reaching the first moves the counter from 0 to 1, reaching the second wraps
    // it back to 0.
    ASSERT_TRUE(rt.RunUntil([&] { return movement->waypointsCounter == 1; }, 10.f)) << "reaches the first";
    ASSERT_TRUE(rt.RunUntil([&] { return movement->waypointsCounter == 0; }, 10.f)) << "and comes round again";
}

// The controller alone: the distance rule, with the player at exact distances from the helicopter.
TEST(HelicopterStatesRule, RangesIncludeTheirBoundsAndSearchOrBombingHoldTheState) {
    engine::Runtime rt;
    game_test::MakeRegistry();
    GameObject* body = GameObject::Create("Player");
    body->AddComponent<engine::CapsuleCollider>();
    body->AddComponent<game::FPSPlayer>()->showHelpText = false;
    GameObject* heli = GameObject::Create("NPC-Helicopter");
    heli->transform()->SetPosition(Vector3(0.f, 30.f, 0.f));
    auto* states = heli->AddComponent<game::HelicopterStatesController>();
    heli->AddComponent<game::HelicopterChase>();
    // Each row sets the state and the bombing flag afresh, so the rows do not depend on their
    // order. 60 and 40 count as inside, 60.01 and 40.01 as outside. A search ignores the distance
    // even at 5, and a bombing run keeps attacking even at 100.
    const struct {
        float distance;
        States before;
        bool bombing;
        States after;
    } cases[] = {
        {60.f, States::FLYING, false, States::CHASING},      {40.f, States::FLYING, false, States::ATTACKING},
        {60.01f, States::CHASING, false, States::FLYING},    {40.01f, States::ATTACKING, false, States::CHASING},
        {0.f, States::FLYING, false, States::ATTACKING},     {100.f, States::SEARCHING, false, States::SEARCHING},
        {5.f, States::SEARCHING, false, States::SEARCHING},  {100.f, States::ATTACKING, true, States::ATTACKING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Both stand at height 30, so the offset along z is the whole distance.
        body->transform()->SetPosition(Vector3(0.f, 30.f, c.distance));
        states->currentState = c.before;
        states->secondaryAttackActivated = c.bombing;
        rt.RunFrames(1);
        EXPECT_EQ(states->currentState, c.after);
    }
}

TEST_F(HelicopterTest, CruisesDescendsForTheTurretAndClimbsBackAfterIt) {
    MakeHelicopter(Vector3(0.f));
    TakeOff();
    const float cruising = Height();
    EXPECT_NEAR(cruising, 24.2f, 0.05f);
    PlacePlayer(Vector3(0.f, 0.f, 10.f));
    ASSERT_TRUE(ReachState(States::ATTACKING, 1.f));
    rt.RunFrames(60);
    // The turret attack lowers it by 6.4, from 24.2 to 17.8.
    EXPECT_NEAR(Height(), 17.8f, 0.05f);
    EXPECT_EQ(std::round(model->transform()->eulerAngles().x), 20.f) << "tilted forward for the turret";
    PlacePlayer(Vector3(150.f, 0.f, 150.f));
    ASSERT_TRUE(ReachState(States::FLYING, 1.f));
    rt.RunFrames(60);
    EXPECT_NEAR(Height(), 24.2f, 0.05f);
    EXPECT_FALSE(animations->frontTilt) << "levelled again";
}

TEST_F(HelicopterTest, GoingDownAndUpTogetherHoldTheHeight) {
    MakeHelicopter(Vector3(0.f));
    TakeOff();
    movement->GoDownToAttack();
    // Five frames start the descent without finishing it, so the climb is asked for while the
    // descent is still under way.
    rt.RunFrames(5);
    movement->GoUpAgain();  // a turret attack that ended at once
    rt.RunFrames(1);
    const float held = Height();
    EXPECT_LT(held, 24.f);
    rt.RunFrames(20);
    // The two movements cancel each other frame by frame: the height stays where they met instead
    // of returning to 24.2.
    EXPECT_NEAR(Height(), held, 1e-3f);
}

TEST_F(HelicopterTest, ABombingRunHoldsTheAttackForItsWholePeriodThenTurretBurstsComeBack) {
    MakeHelicopter(Vector3(0.f));
    TakeOff();
    PlacePlayer(Vector3(0.f, 0.f, 10.f));
    ASSERT_TRUE(ReachState(States::ATTACKING, 1.f));
    EXPECT_EQ(states->attackType, 0);
    EXPECT_TRUE(attack->checkForPlayerInSight);
    // The turret phase comes first and gives way to the bombs after about 10 s; the extra half
    // second leaves room for the frame on which it changes.
    ASSERT_TRUE(rt.RunUntil([&] { return states->secondaryAttackActivated; }, 10.5f));
    EXPECT_EQ(states->attackType, 1);
    EXPECT_TRUE(bombing->startSecondaryAttack);
    EXPECT_FALSE(attack->checkForPlayerInSight);

    PlacePlayer(Vector3(150.f, 0.f, 150.f));
    // Still inside the bombing period, so the state must hold although the player is over 200
    // away. Once the period ends, the distance rule applies again and leads straight to flying.
    rt.RunSeconds(9.5f);
    EXPECT_EQ(states->currentState, States::ATTACKING) << "however far the player went";
    ASSERT_TRUE(ReachState(States::FLYING, 1.f));
    EXPECT_EQ(states->attackType, 0) << "the next attack starts with the turret";
    EXPECT_FALSE(states->secondaryAttackActivated);
    EXPECT_FALSE(bombing->startSecondaryAttack);
}

TEST_F(HelicopterTest, AfterASearchGivesUpThePlayerIsIgnoredForTwelveSeconds) {
    MakeHelicopter(Vector3(0.f));
    TakeOff();
    states->FromSearchToFly();
    rt.RunSeconds(6.f);
    states->FromSearchToFly();  // a second give-up replaces the first
    // About 24 away, well inside the attack range, so nothing but the ignore period keeps the
    // helicopter from attacking.
    PlacePlayer(Vector3(0.f, 0.f, 5.f));
    // The first give-up would have run out 6 s into this wait. The second one lasts until 12 s, so
    // at 11.5 s the player is still ignored and within the next second no longer.
    rt.RunSeconds(11.5f);
    EXPECT_EQ(states->currentState, States::FLYING);
    EXPECT_EQ(states->GetChasingDistance(), 0.f);
    ASSERT_TRUE(ReachState(States::ATTACKING, 1.f));
    EXPECT_EQ(states->GetChasingDistance(), 60.f);
    EXPECT_EQ(states->GetAttackDistance(), 40.f);
}

}  // namespace
