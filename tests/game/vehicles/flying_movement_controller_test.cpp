#include "game/vehicles/flying_movement_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "tests/game/vehicles/flying_drone_world.h"

namespace {

using namespace flying_test;
using engine::QuaternionMath;
using engine::VectorMath;

constexpr float kFrame = 1.f / 60.f;

// The drone after its take-off, its states stopped, held at a point facing +z with no request but the obstacle
// checks: each test sets the flags it drives.
struct StillDrone : DroneWorld {
    explicit StillDrone(Vector3 at = Vector3(0.f, kCruise, 0.f)) {
        EXPECT_TRUE(TakeOff());
        states->SetEnabled(false);
        drone->transform()->SetPositionAndRotation(at, QuaternionMath::Identity());
        movement->startMoving = movement->startRotatingToPoint = false;
    }
};

float Yaw(const engine::Transform* t) { return t->eulerAngles().y; }

TEST_F(DroneTest, TheTakeOffClimbsToTheLimitThenStartsTheChecksAndTheStates) {
    float last = Position().y;
    bool checkedEarly = false;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            EXPECT_GE(Position().y, last);
            last = Position().y;
            checkedEarly |= movement->startCheckingObstacles && !states->startStates;
            return states->startStates;
        },
        5.f));
    EXPECT_FALSE(checkedEarly);
    EXPECT_TRUE(movement->startCheckingObstacles);
    const float step = movement->takeOffSpeed * kFrame;
    EXPECT_GE(movement->flyingPosition.y, kCruise);
    EXPECT_LT(movement->flyingPosition.y, kCruise + step + 1e-4f);
    EXPECT_NEAR(Position().y, movement->flyingPosition.y + step, 1e-4f) << "the last step still climbs";
    EXPECT_EQ(Position().x, 0.f);
    EXPECT_EQ(Position().z, 0.f);
    rt.RunSeconds(0.5f);
    EXPECT_NEAR(Position().y, movement->flyingPosition.y + step, 0.2f) << "the climb ended";
}

// The patrol flies straight at a waypoint, stops within distanceToWaypoint, turns on the spot toward the next
// one until under half a degree, then flies on.
TEST_F(DroneTest, ThePatrolTurnsOnTheSpotAtEachWaypointThenFlies) {
    engine::LogCapture log;
    ASSERT_TRUE(TakeOff());
    ASSERT_TRUE(rt.RunUntil([&] { return movement->waypointCounter == 1; }, 10.f));
    const Vector3 stop = Position();
    EXPECT_LE(VectorMath::Distance(stop, movement->waypointsList[0]->transform()->position()),
              movement->distanceToWaypoint);
    EXPECT_GT(stop.z, 19.f);
    EXPECT_TRUE(movement->startRotatingToPoint);
    EXPECT_FALSE(movement->startMoving);
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            if (movement->startRotatingToPoint) EXPECT_EQ(Position(), stop) << "it turns on the spot";
            return movement->startMoving;
        },
        10.f));
    const Vector3 to = movement->waypointsList[1]->transform()->position() - Position();
    EXPECT_LT(VectorMath::Angle(drone->transform()->forward(), to), 0.5f);
    rt.RunSeconds(1.f);
    EXPECT_NEAR(VectorMath::Distance(Position(), stop), movement->movementSpeed, 0.2f);
}

// Lined up on the player the chase step and the patrol step both fly forward.
TEST(FlyingMovementController, AWellAimedChaseFliesAtTwiceTheSpeed) {
    StillDrone w;
    w.movement->waypointsList.clear();
    w.PlacePlayer(Vector3(0.f, 0.f, 150.f));
    w.movement->StartChaseState();
    w.rt.RunFrames(2);
    ASSERT_TRUE(w.movement->startMoving);
    const Vector3 from = w.Position();
    w.rt.RunSeconds(1.f);
    EXPECT_NEAR(VectorMath::Distance(w.Position(), from), 2.f * w.movement->movementSpeed, 0.2f);
    EXPECT_NEAR(w.Position().y, from.y, 1e-3f) << "the chase keeps its height";
}

// One frame of obstacle avoidance, from each state and with the rays finding something or nothing. The drone is
// at 6 over the ground, the rays start at its back, 0.7 behind its centre, and are 5 long.
TEST(FlyingMovementController, EachAvoidanceStateAnswersItsRay) {
    const struct {
        const char* what;
        Avoiding before;
        Vector3 wallCenter, wallSize;  // a zero size: no wall
        Avoiding after;
        bool moving;  // startMoving afterwards
    } cases[] = {
        {"checking, a wall within range: stop and climb", Avoiding::startChecking, {0.f, 5.f, 4.f}, {20.f, 10.f, 1.f},
         Avoiding::foundObstacle, false},
        {"checking, a wall beyond range", Avoiding::startChecking, {0.f, 5.f, 8.f}, {20.f, 10.f, 1.f},
         Avoiding::startChecking, true},
        {"found, the way still blocked", Avoiding::foundObstacle, {0.f, 5.f, 4.f}, {20.f, 10.f, 1.f},
         Avoiding::foundObstacle, true},
        {"found, the way clear: fly on", Avoiding::foundObstacle, {}, {}, Avoiding::passingObstacle, true},
        {"passing, another wall within range + 10", Avoiding::passingObstacle, {0.f, 5.f, 14.f}, {20.f, 10.f, 1.f},
         Avoiding::startChecking, true},
        {"passing, something below", Avoiding::passingObstacle, {0.f, 1.5f, 0.f}, {4.f, 3.f, 4.f},
         Avoiding::aboveObject, true},
        {"passing, only the ground far below", Avoiding::passingObstacle, {}, {}, Avoiding::passingObstacle, true},
        {"above, still something below", Avoiding::aboveObject, {0.f, 1.5f, 0.f}, {4.f, 3.f, 4.f},
         Avoiding::aboveObject, true},
        {"above, nothing below: come down", Avoiding::aboveObject, {}, {}, Avoiding::startChecking, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StillDrone w;
        if (c.wallSize != Vector3(0.f)) DroneWorld::Wall(c.wallCenter, c.wallSize);
        w.movement->avoidingState = c.before;
        w.movement->startMoving = true;
        w.movement->movementSpeed = 0.f;
        engine::LogCapture log;
        w.rt.RunFrames(1);
        EXPECT_EQ(w.movement->avoidingState, c.after);
        EXPECT_EQ(w.movement->startMoving, c.moving);
        EXPECT_EQ(log.Contains("ABove object"), c.before == Avoiding::aboveObject);
    }
}

// In the way of its patrol, a wall higher than the drone: it stops, climbs until its forward ray clears the top,
// flies on over it and, past it, comes down to its cruising height.
TEST_F(DroneTest, ItClimbsOverAWallInItsWayAndComesDownBeyond) {
    DroneWorld::Wall(Vector3(0.f, 5.f, 15.f), Vector3(20.f, 10.f, 2.f));
    engine::LogCapture log;
    ASSERT_TRUE(TakeOff());
    const float cruise = movement->flyingPosition.y;
    float highest = 0.f, lowestOverWall = 100.f;
    bool climbedStill = false;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            highest = std::max(highest, Position().y);
            if (std::fabs(Position().z - 15.f) < 1.6f) lowestOverWall = std::min(lowestOverWall, Position().y);
            climbedStill |= movement->avoidingState == Avoiding::foundObstacle && !movement->startMoving;
            return Position().z > 17.f && movement->avoidingState == Avoiding::startChecking &&
                   Position().y <= cruise;
        },
        20.f));
    EXPECT_TRUE(climbedStill);
    EXPECT_GT(highest, 10.f);
    EXPECT_GT(lowestOverWall, 10.f) << "it never went through the wall";
    EXPECT_GE(Position().y, cruise - movement->landingSpeed * kFrame - 1e-3f);
    rt.RunSeconds(0.5f);
    EXPECT_GT(Position().y, cruise - 0.3f) << "the descent stopped";
}

// The figure-eight first flies to its entry point, then puts the drone on the path around the player each frame,
// facing the look-ahead point; the phase goes on from one attack to the next.
TEST(FlyingMovementController, TheFigureEightEntersThenFollowsThePathAroundThePlayer) {
    StillDrone w;
    w.PlacePlayer(Vector3(0.f, 0.f, 20.f));
    const float height = w.Position().y;
    w.movement->StartAttackState(1);
    w.rt.RunFrames(1);
    const Vector3 entry = w.movement->firstPositionToEight;
    EXPECT_EQ(entry, Vector3(0.f, height, 20.f)) << "phase 0 is the player's own place";
    ASSERT_TRUE(w.rt.RunUntil([&] { return !w.movement->firstMovementToEight; }, 10.f));
    EXPECT_LE(VectorMath::Distance(w.Position(), entry), 5.f);
    EXPECT_EQ(w.movement->t, 0.f);
    for (int frame = 0; frame < 90; ++frame) {
        w.rt.RunFrames(1);
        const float t = w.movement->t;
        const Vector3 expected(std::sin(t) * std::cos(t) * w.movement->size, height, std::sin(t) * w.movement->size + 20.f);
        ASSERT_LT(VectorMath::Distance(w.Position(), expected), 1e-3f) << frame;
        const Vector3 ahead = w.movement->followObject->position() - w.Position();
        ASSERT_LT(VectorMath::Angle(w.drone->transform()->forward(), ahead), 0.5f) << frame;
    }
    const float phase = w.movement->t;
    EXPECT_NEAR(phase, 90.f * kFrame * w.movement->eightMovementSpeed, 1e-3f);
    w.drone->transform()->SetPosition(Vector3(0.f, kCruise, -20.f));
    w.movement->StartAttackState(1);
    w.rt.RunFrames(1);
    EXPECT_TRUE(w.movement->firstMovementToEight);
    EXPECT_EQ(w.movement->t, phase) << "a new attack goes on from the same phase";
    EXPECT_NEAR(w.movement->firstPositionToEight.x, std::sin(phase) * std::cos(phase) * w.movement->size, 1e-4f);
}

// The window opens each time sin t cos t rises through it: twice a figure, each time re-armed by a volley's end.
TEST(FlyingMovementController, TheFiringWindowOpensTwiceAFigure) {
    StillDrone w;
    w.PlacePlayer(Vector3(0.f, 0.f, 10.f));
    w.movement->StartAttackState(1);
    w.states->canShoot = false;
    ASSERT_TRUE(w.rt.RunUntil([&] { return !w.movement->firstMovementToEight; }, 10.f));
    std::vector<float> openedAt;
    bool volley = false;
    const float figure = 2.f * 3.14159265f / w.movement->eightMovementSpeed;
    w.rt.RunUntil(
        [&] {
            if (w.states->canShoot) {
                openedAt.push_back(w.movement->t);
                w.states->canShoot = false;
                volley = true;
            }
            const float x = std::sin(w.movement->t) * std::cos(w.movement->t);
            if (volley && x > w.movement->maximumXValueForShoot) {
                volley = false;
                w.movement->canShoot = true;  // the volley that window started is over
            }
            return w.movement->t > figure;
        },
        2.f * figure);
    ASSERT_EQ(openedAt.size(), 2u);
    for (float t : openedAt) {
        const float x = std::sin(t) * std::cos(t);
        EXPECT_GT(x, w.movement->minorXValueForShoot);
        EXPECT_LT(x, w.movement->maximumXValueForShoot);
        EXPECT_GT(std::cos(2.f * t), 0.f) << "x is rising";
    }
}

// A hover turns the drone toward the player's bearing on the spot.
TEST(FlyingMovementController, TheHoverTurnsTowardThePlayerAndStays) {
    StillDrone w;
    w.PlacePlayer(Vector3(20.f, 0.f, 0.f));
    w.movement->StartAttackState(0);
    w.rt.RunSeconds(3.f);
    EXPECT_NEAR(Yaw(w.drone->transform()), 90.f, 0.5f);
    EXPECT_LT(VectorMath::Distance(w.Position(), Vector3(0.f, kCruise, 0.f)), 1e-3f);
}

// A search first takes the points off the drone, then flies from one to the next, turning at each.
TEST(FlyingMovementController, TheSearchDetachesItsPointsThenFliesBetweenThem) {
    StillDrone w;
    engine::LogCapture log;
    w.movement->startSearching = true;
    w.rt.RunFrames(1);
    EXPECT_EQ(w.movement->searchingWaypointsList[0]->transform()->parent(), w.movement->searchingWaypointsParent.get());
    EXPECT_EQ(w.Position(), Vector3(0.f, kCruise, 0.f)) << "nothing else that frame";
    w.movement->startSearching = false;
    w.movement->startRotatingToSearchPoint = true;
    ASSERT_TRUE(w.rt.RunUntil([&] { return w.movement->searchingWaypointCounter == 1; }, 20.f));
    EXPECT_LE(VectorMath::Distance(w.Position(), w.movement->searchingWaypointsList[0]->transform()->position()),
              w.movement->distanceToWaypoint);
    EXPECT_TRUE(w.movement->startRotatingToSearchPoint);
    EXPECT_FALSE(w.movement->startMoving);
}

// With no waypoints at all the patrol neither turns nor fails.
TEST(FlyingMovementController, EmptyPointListsAreLeftAlone) {
    StillDrone w;
    w.movement->waypointsList.clear();
    w.movement->searchingWaypointsList.clear();
    w.movement->StartFlightState();
    w.movement->startSearching = true;
    w.rt.RunSeconds(1.f);
    EXPECT_EQ(w.Position(), Vector3(0.f, kCruise, 0.f));
    EXPECT_TRUE(w.movement->startRotatingToPoint);
}

}  // namespace
