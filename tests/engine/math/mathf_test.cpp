/*
 * Fixes the exact numeric behaviour of the scalar helpers: rounding, angle wrapping, stepping,
 * interpolation and smoothing. Equality is exact where a helper has to land on its target, since
 * callers may loop until value and target compare equal. SmoothDamp keeps its state in a velocity
 * that the caller owns and passes by reference from one frame to the next.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(MathfRound, HalvesGoToEvenNeighbour) {
  struct Case {
    float in;
    float out;
  };
  // Two inputs defeat the shortcut of adding 0.5 and taking the floor. 0.49999997 would round up
  // to 1, and 8388609, where floats are a whole unit apart, would turn into 8388610.
  const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},        {3.5f, 4.0f},
                        {-0.5f, 0.0f},  {-1.5f, -2.0f}, {-2.5f, -2.0f},      {1.4f, 1.0f},
                        {1.6f, 2.0f},   {-1.6f, -2.0f}, {0.49999997f, 0.0f}, {8388609.0f, 8388609.0f},
                        {-0.0f, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  // Floor and ceiling go by value and not towards zero, so a plain cast to int, which gives 0 for
  // -0.5, would fail the first check.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfAngles, DeltaAngleIsShortestAndInHalfOpenRange) {
  struct Case {
    float current, target, delta;
  };
  // Results lie above -180 and up to 180 inclusive. A half turn therefore comes out as +180
  // whichever way it is written, as 0 to -180 and 90 to -90 show, while 0 to 181 becomes -179.
  const Case cases[] = {{0, 180, 180},  {0, -180, 180}, {10, 350, -20}, {350, 10, 20},
                        {0, 540, 180},  {0, -190, 170}, {720, 0, 0},    {-45, 45, 90},
                        {90, -90, 180}, {0, 179, 179},  {0, 181, -179}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta)
        << c.current << " -> " << c.target;
  }
}

TEST(MathfAngles, LerpAngleAndMoveTowardsAngleCrossZero) {
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, Mathf::LerpAngle(350.0f, 10.0f, 0.5f)), 0.0f, 1e-4f);
  // t is clamped to 1, and the result is the start plus the shortest difference, 350 + 20 = 370.
  // It is not wrapped back below 360, which is why the line above compares through DeltaAngle.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);

  float angle = 350.0f;
  int steps = 0;
  while (angle != 10.0f && steps < 10) {
    // The 20 degrees are covered in steps of 7, 7 and 6. The last step returns the target as
    // given, 10 and not 370; otherwise the exact comparison in the loop would not end it. The cap
    // of 10 steps stops a hang in that case.
    const float next = Mathf::MoveTowardsAngle(angle, 10.0f, 7.0f);
    EXPECT_LE(std::fabs(Mathf::DeltaAngle(angle, next)), 7.0f + 1e-4f);
    angle = next;
    ++steps;
  }
  EXPECT_EQ(angle, 10.0f);
  EXPECT_EQ(steps, 3);
}

TEST(MathfMoveTowards, LandsExactlyOnTarget) {
  float value = 0.0f;
  // The steps are 0.3, 0.6, 0.9 and then 1, where a full step would have overshot to 1.2.
  for (int i = 0; i < 4; ++i) value = Mathf::MoveTowards(value, 1.0f, 0.3f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(Mathf::MoveTowards(5.0f, -1.0f, 2.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.1f, 0.7f, 100.0f), 0.7f);
}

TEST(MathfLerp, ClampsTUnlessUnclamped) {
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -0.5f), 0.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
  // A range may run backwards: (2 - 10) / (0 - 10) = 0.8. When both ends are equal the answer is 0
  // instead of a division by zero.
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.0f), 0.8f);
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
  float current = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 300; ++frame) {
    const float previous = current;
    // Velocity feeds back into the next call; resetting it each frame would lose the build-up of
    // speed. The 300 frames cover 5 seconds, many times the smoothing time of 0.3.
    current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(current, 10.0f) << "frame " << frame;
    ASSERT_GE(current, previous) << "frame " << frame;
  }
  EXPECT_NEAR(current, 10.0f, 1e-4f);
  EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(MathfSmoothDamp, FastApproachStopsOnTarget) {
  // At speed 50 an undamped step of 0.1 second would cover 5 units, though the target is only 1
  // away. The overshoot is cut off at the target and the velocity cleared, so the next call does
  // not carry on past it.
  float velocity = 50.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);

  // A zero smoothing time is raised to the minimum: almost all the way in one frame, no NaN.
  velocity = 0.0f;
  EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.0f, Mathf::Infinity, 1.0f / 60.0f), 10.0f,
              1e-3f);
  EXPECT_TRUE(std::isfinite(velocity));
}

TEST(MathfSmoothDamp, MatchesCriticallyDampedStep) {
  // One step worked by hand: omega = 4, x = 0.4, exp = 1 / 1.49184.
  float velocity = 0.0f;
  const float out = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
  const float exp = 1.0f / 1.49184f;
  // omega is 2 / 0.5. The start is -1 from the target and the damped term adds -4 * 0.1 = -0.4, so
  // the result is 1 - 1.4 / 1.49184, about 0.0616.
  EXPECT_NEAR(out, 1.0f + (-1.0f - 0.4f) * exp, 1e-6f);
  // 1.6 / 1.49184, about 1.07 units per second.
  EXPECT_NEAR(velocity, (0.0f + 4.0f * 0.4f) * exp, 1e-5f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTravel) {
  float current = 0.0f;
  float velocity = 0.0f;
  // Fifty steps of 0.02 make one second, so a limit of 5 units per second keeps the travel below 5
  // even though the target is 100 away.
  for (int frame = 0; frame < 50; ++frame) {
    current = Mathf::SmoothDamp(current, 100.0f, velocity, 1.0f, 5.0f, 0.02f);
  }
  EXPECT_GT(current, 0.0f);
  EXPECT_LT(current, 5.0f);
}

// A paused frame must leave both position and velocity as they were, so that motion resumes at the
// same speed.
TEST(MathfSmoothDamp, ZeroDeltaTimeChangesNothing) {
  float velocity = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 2.0f);
  EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfSmoothDamp, AngleTakesShortWayThroughZero) {
  float angle = 350.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 300; ++frame) {
    const float previous = angle;
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    // The angle climbs from 350 towards 370. This check also requires that it is not wrapped at
    // 360, which would look like a jump backwards; the final comparison allows for it through
    // DeltaAngle.
    ASSERT_GE(angle, previous);
  }
  EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);
}

TEST(MathfWrap, RepeatAndPingPong) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
  // Negative input wraps upwards into the range, unlike std::fmod, which keeps the sign of its
  // first argument.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-3.5f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
  // With length 2 the pattern repeats every 4: 3 is one unit into the way back and gives 1, 5
  // equals 1 after a full period, and -1 equals 3.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(MathfCompare, ApproximatelyIsRelativeWithTinyFloor) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance grows with the operands: a gap of 0.5 passes at a million, while 0.00001 fails
  // at 1. Near zero it shrinks to almost nothing, so 0 and 1e-7 differ.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
  // Zero of either sign counts as positive, so Sign does not return 0 and multiplying by it cannot
  // wipe out a value.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Clamp(-7, 0, 5), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

}  // namespace
}  // namespace engine
