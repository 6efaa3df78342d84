/*
 * Checks the VectorMath functions against hand-worked results and against rules that must hold on
 * each step of a movement. The stepping tests feed each result back in as the next input, and
 * SmoothDamp also carries its velocity from call to call through a reference. Exact comparison is
 * used where a function must land on its target or return a true zero, and VectorNear or a
 * tolerance where rounding is expected.
 */
#include "engine/math/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "tests/engine/math/math_test_support.h"

namespace engine {
namespace {

using test::VectorNear;

TEST(VectorMathMoveTowards, LandsExactlyInEvenSteps) {
  const Vector3 target(1.0f, 2.0f, 3.0f);
  Vector3 current = kVectorZero;
  int steps = 0;
  // The step cap turns a function that never lands exactly into a failed check instead of an
  // endless loop.
  while (current != target && steps < 100) {
    const Vector3 next = VectorMath::MoveTowards(current, target, 0.5f);
    EXPECT_LE(VectorMath::Distance(current, next), 0.5f + 1e-5f);
    current = next;
    ++steps;
  }
  EXPECT_EQ(current, target);
  // The length is sqrt(14), about 3.74, and 3.74 / 0.5 = 7.48, so seven full steps and one short
  // one make 8.
  EXPECT_EQ(steps, static_cast<int>(std::ceil(VectorMath::Magnitude(target) / 0.5f)));

  // The target is 0.5 away and the step is 1, so the result is the target itself and not a point
  // beyond it.
  EXPECT_EQ(VectorMath::MoveTowards(Vector2(0.0f), Vector2(0.3f, 0.4f), 1.0f), Vector2(0.3f, 0.4f));
  EXPECT_TRUE(VectorNear(VectorMath::MoveTowards(Vector2(0.0f), Vector2(3.0f, 4.0f), 1.0f),
                         Vector2(0.6f, 0.8f), 1e-6f));
}

TEST(VectorMathSmoothDamp, ConvergesWithoutPassingTarget) {
  const Vector3 start(0.0f, 0.0f, 0.0f);
  const Vector3 target(3.0f, -4.0f, 12.0f);
  const Vector3 towards = target - start;
  Vector3 current = start;
  Vector3 velocity = kVectorZero;
  for (int frame = 0; frame < 300; ++frame) {
    current = VectorMath::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    // The dot product turns negative once current crosses the plane through the target at right
    // angles to the path, so this catches an overshoot on the very frame it happens.
    ASSERT_GE(glm::dot(target - current, towards), 0.0f) << "frame " << frame;
  }
  EXPECT_TRUE(VectorNear(current, target, 1e-4f));
}

TEST(VectorMathSmoothDamp, FastApproachStopsOnTarget) {
  // At 50 units a second a 0.1 second step would cover 5 units, while the target is only 1 away.
  // The result must be the target itself, with the leftover velocity cleared so that the next call
  // does not carry on past it.
  Vector3 velocity(0.0f, 0.0f, 50.0f);
  const Vector3 out = VectorMath::SmoothDamp(kVectorZero, kVectorForward, velocity, 0.1f,
                                             Mathf::Infinity, 0.1f);
  EXPECT_EQ(out, kVectorForward);
  EXPECT_EQ(velocity, kVectorZero);
}

TEST(VectorMathSmoothDamp, MaxSpeedClampsTheWholeVector) {
  Vector3 current = kVectorZero;
  Vector3 velocity = kVectorZero;
  const Vector3 target(100.0f, 100.0f, 0.0f);
  for (int frame = 0; frame < 50; ++frame) {
    current = VectorMath::SmoothDamp(current, target, velocity, 1.0f, 5.0f, 0.02f);
  }
  // 50 frames of 0.02 seconds make one second, so a speed limit of 5 allows less than 5 units. A
  // limit applied to each axis on its own would allow up to 5 * sqrt(2), about 7.07.
  EXPECT_LT(VectorMath::Magnitude(current), 5.0f);
  EXPECT_NEAR(current.x, current.y, 1e-4f);
}

TEST(VectorMathNormalize, ZeroAndTinyGiveZero) {
  EXPECT_EQ(VectorMath::Normalize(kVectorZero), kVectorZero);
  // A length of 1e-7 is not zero, but it counts as too short to give a direction.
  EXPECT_EQ(VectorMath::Normalize(Vector3(1e-7f, 0.0f, 0.0f)), kVectorZero);
  EXPECT_EQ(VectorMath::Normalize(Vector2(0.0f)), Vector2(0.0f));
  EXPECT_TRUE(VectorNear(VectorMath::Normalize(Vector3(3.0f, 0.0f, 4.0f)), Vector3(0.6f, 0.0f, 0.8f), 1e-6f));
  EXPECT_TRUE(VectorNear(VectorMath::ClampMagnitude(Vector3(0.0f, 6.0f, 8.0f), 5.0f),
                         Vector3(0.0f, 3.0f, 4.0f), 1e-5f));
  EXPECT_EQ(VectorMath::ClampMagnitude(Vector3(0.0f, 1.0f, 0.0f), 5.0f), kVectorUp);
}

TEST(VectorMathAngle, DegreesAccurateForSmallAnglesAndZeroForZeroVectors) {
  EXPECT_EQ(VectorMath::Angle(kVectorZero, kVectorUp), 0.0f);
  EXPECT_EQ(VectorMath::Angle(Vector2(0.0f), Vector2(1.0f, 0.0f)), 0.0f);
  EXPECT_FLOAT_EQ(VectorMath::Angle(kVectorRight, kVectorUp), 90.0f);
  EXPECT_FLOAT_EQ(VectorMath::Angle(kVectorRight, kVectorLeft), 180.0f);
  EXPECT_FLOAT_EQ(VectorMath::Angle(Vector3(2.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)), 45.0f);
  // The cosine of so small an angle rounds to 1 in float, so taking the arc cosine of it would
  // give 0. The expected value is about 0.0057 degrees.
  EXPECT_NEAR(VectorMath::Angle(kVectorRight, Vector3(1.0f, 1e-4f, 0.0f)), 1e-4f * Mathf::Rad2Deg, 1e-7f);
  EXPECT_FLOAT_EQ(VectorMath::Angle(Vector2(1.0f, 0.0f), Vector2(-1.0f, 1.0f)), 135.0f);
}

TEST(VectorMathAngle, SignedAngleFollowsRotationSense) {
  // A positive turn about +Y takes +Z to +X.
  EXPECT_FLOAT_EQ(VectorMath::SignedAngle(kVectorForward, kVectorRight, kVectorUp), 90.0f);
  EXPECT_FLOAT_EQ(VectorMath::SignedAngle(kVectorRight, kVectorForward, kVectorUp), -90.0f);
  // Turning the axis over flips the sign and keeps the size.
  EXPECT_FLOAT_EQ(VectorMath::SignedAngle(kVectorForward, kVectorRight, kVectorDown), -90.0f);
}

TEST(VectorMathSlerp, TurnsDirectionBlendsLengthAndClampsT) {
  // This is the sine and cosine of 45 degrees, about 0.707.
  const float half = std::sqrt(0.5f);
  EXPECT_TRUE(VectorNear(VectorMath::Slerp(kVectorRight, kVectorForward, 0.5f), Vector3(half, 0.0f, half), 1e-6f));
  // Direction and length blend separately: halfway the direction is at 45 degrees and the length
  // is (2 + 4) / 2 = 3. A straight lerp would give (1, 0, 2).
  EXPECT_TRUE(VectorNear(VectorMath::Slerp(Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 4.0f), 0.5f),
                         Vector3(3.0f * half, 0.0f, 3.0f * half), 1e-5f));
  EXPECT_TRUE(VectorNear(VectorMath::Slerp(kVectorRight, kVectorForward, 2.0f), kVectorForward, 1e-6f));
  EXPECT_TRUE(VectorNear(VectorMath::Slerp(kVectorRight, kVectorForward, -1.0f), kVectorRight, 1e-6f));

  // Opposite vectors do not fix a plane to turn in, so any unit vector at right angles to both is
  // accepted as the midpoint.
  const Vector3 opposite = VectorMath::Slerp(kVectorRight, kVectorLeft, 0.5f);
  EXPECT_NEAR(VectorMath::Magnitude(opposite), 1.0f, 1e-5f);
  EXPECT_NEAR(VectorMath::Dot(opposite, kVectorRight), 0.0f, 1e-5f);

  EXPECT_EQ(VectorMath::Lerp(kVectorZero, kVectorOne, 3.0f), kVectorOne);
  EXPECT_EQ(VectorMath::LerpUnclamped(kVectorZero, kVectorOne, 3.0f), Vector3(3.0f));
}

TEST(VectorMathRotateTowards, StepsByAngleAndLengthThenLandsExactly) {
  const Vector3 target(0.0f, 0.0f, 3.0f);
  Vector3 current(1.0f, 0.0f, 0.0f);
  // 90 degrees in 12-degree steps and a length of 1 -> 3 in 0.3 steps both end inside step 8.
  const float step = 12.0f * Mathf::Deg2Rad;
  int steps = 0;
  while (current != target && steps < 100) {
    const Vector3 next = VectorMath::RotateTowards(current, target, step, 0.3f);
    EXPECT_LE(VectorMath::Angle(current, next), 12.0f + 1e-3f);
    EXPECT_LE(std::fabs(VectorMath::Magnitude(next) - VectorMath::Magnitude(current)), 0.3f + 1e-5f);
    current = next;
    ++steps;
  }
  EXPECT_EQ(current, target);
  // Seven steps turn 84 of the 90 degrees, so the eighth finishes the turn.
  EXPECT_EQ(steps, 8);

  // A zero vector has no direction to turn from, so it takes the target's direction at once and
  // grows by the length step of 0.5.
  EXPECT_EQ(VectorMath::RotateTowards(kVectorZero, kVectorUp, 0.1f, 0.5f), Vector3(0.0f, 0.5f, 0.0f));
}

TEST(VectorMathProjection, ProjectPlaneAndReflect) {
  const Vector3 v(3.0f, 4.0f, 5.0f);
  // The axis need not be of unit length: the dot product is 8 and the squared length 4, so the
  // result is 2 * (0, 2, 0) = (0, 4, 0).
  EXPECT_EQ(VectorMath::Project(v, Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 4.0f, 0.0f));
  EXPECT_EQ(VectorMath::ProjectOnPlane(v, kVectorUp), Vector3(3.0f, 0.0f, 5.0f));
  EXPECT_EQ(VectorMath::Project(v, kVectorZero), kVectorZero);
  EXPECT_EQ(VectorMath::Reflect(Vector3(1.0f, -1.0f, 0.0f), kVectorUp), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(VectorMath::Cross(kVectorUp, kVectorForward), kVectorRight);
  EXPECT_EQ(VectorMath::Scale(v, Vector3(2.0f, 0.0f, -1.0f)), Vector3(6.0f, 0.0f, -5.0f));
}

}  // namespace
}  // namespace engine
