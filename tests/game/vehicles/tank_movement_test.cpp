/*
 * Checks that a tank turns in place first and drives only once it roughly faces its target, and
 * that firing holds it still. Distance to the player picks the case: about 60 makes it attack and
 * drive, 20 to 30 makes it fire. The engine sound follows the same switch between moving and
 * standing.
 */
#include "game/vehicles/tank_movement.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/vector_math.h"
#include "tests/game/vehicles/tank_world.h"

namespace {

using namespace tank_test;

// The angle is between the nose and the way from the target back to the tank: 180 is dead ahead.
TEST(TankTurnThenDrive, OnlyATargetWithinThirtyDegreesOfTheNoseIsDrivenTo) {
    const struct {
        float angle;
        bool drives;
    } cases[] = {{180.f, true}, {150.1f, true}, {150.f, false}, {90.f, false}, {0.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        TankWorld w;
        TankWorld::Tank t = w.MakeTank(Vector3(0.f));
        w.rt.RunFrames(1);
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition(Vector3(0.f, 0.f, 30.f));
        // The angle is handed in, not measured: the target lies straight ahead in each case, so
        // only c.angle decides. The limit is exclusive, as 150 keeps turning and 150.1 drives.
        t.movement->checkAngle(c.angle, target);
        EXPECT_EQ(t.movement->isRotating, !c.drives);
        EXPECT_EQ(t.agent->isStopped(), !c.drives);
    }
}

TEST_F(TankTest, FacingAwayItTurnsInPlaceForAboutTwoPointSixSecondsAndThenDrives) {
    TankWorld::Tank t = MakeTank(Vector3(0.f, 0.f, -40.f), engine::kVectorBack);
    PlacePlayer(Vector3(0.f, 0.f, 20.f));  // 60 away: attacking
    rt.RunFrames(1);
    ASSERT_TRUE(ReachState(t, AIStates::_Attacking, 0.1f));
    const Vector3 start = t.position();
    const float since = engine::Time::time();
    ASSERT_TRUE(rt.RunUntil([&] { return !t.movement->isRotating; }, 4.f));
    // Turning from 180 degrees off the target to 30 covers 150 degrees, or 2.62 radians, so this
    // time means a turn rate of about one radian a second.
    EXPECT_NEAR(engine::Time::time() - since, 2.62f, 0.1f);
    EXPECT_LT(engine::VectorMath::Distance(t.position(), start), 0.05f) << "no driving while it turned";
    rt.RunSeconds(1.f);
    EXPECT_GT(t.position().z, start.z + 3.f);
}

TEST_F(TankTest, FiringDoesNotMoveTheTank) {
    TankWorld::Tank t = MakeTank(Vector3(0.f, 0.f, -40.f));
    PlacePlayer(Vector3(0.f, 0.f, -10.f));
    rt.RunFrames(1);
    const Vector3 start = t.position();
    rt.RunSeconds(3.f);
    EXPECT_EQ(t.state(), AIStates::_Firing);
    EXPECT_LT(engine::VectorMath::Distance(t.position(), start), 0.05f);
    EXPECT_EQ(t.agent->stoppingDistance, 45.f);
}

TEST_F(TankTest, TheEngineSoundIdlesWhileFiringAndDrivesWhileMoving) {
    TankWorld::Tank t = MakeTank(Vector3(0.f, 0.f, -40.f));
    PlacePlayer(Vector3(0.f, 0.f, 20.f));
    rt.RunFrames(2);
    ASSERT_EQ(t.state(), AIStates::_Attacking);
    // The fixture hands this same vector to audioFX, so the controller's clip constants index both
    // alike.
    EXPECT_EQ(t.ai->idleSound->clip, clips[game::TankAIController::kDrivingClip]);
    EXPECT_TRUE(t.ai->idleSound->isPlaying());
    // Placed relative to the tank, which may have moved while attacking, so the distance is in the
    // firing band either way.
    PlacePlayer(t.position() + Vector3(0.f, 0.f, 20.f));
    rt.RunFrames(2);
    ASSERT_EQ(t.state(), AIStates::_Firing);
    EXPECT_EQ(t.ai->idleSound->clip, clips[game::TankAIController::kIdlingClip]);
}

}  // namespace
