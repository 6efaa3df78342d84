/*
 * Fixes the rotation conventions of the engine: a left-handed frame, Euler angles in degrees
 * applied in the order Z, X, Y, and read back into the range from 0 up to but excluding 360. A
 * quaternion and its negative are the same rotation, so results are mostly compared by the angle
 * between them or by what they do to a vector. Several tests aim at degenerate input such as zero
 * vectors, opposite directions and straight up or down, where a general formula would divide by
 * zero or lose its axis.
 */
#include "engine/math/quaternion_math.h"

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "tests/engine/math/math_test_support.h"

namespace engine {
namespace {

using test::SameRotation;
using test::VectorNear;

TEST(QuaternionMathEuler, AxesAndOrderFollowTheLeftHandedFrame) {
  struct Case {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
  };
  const Case cases[] = {
      {{0, 90, 0}, kVectorForward, kVectorRight},
      {{90, 0, 0}, kVectorForward, kVectorDown},
      {{-90, 0, 0}, kVectorForward, kVectorUp},
      {{0, 0, 90}, kVectorRight, kVectorUp},
      {{0, 180, 0}, kVectorForward, kVectorBack},
      // X is applied before Y: pitch leaves right alone, then yaw turns it to back.
      {{90, 90, 0}, kVectorRight, kVectorBack},
      // Z is applied first: roll turns up to left, then yaw turns left to forward.
      {{0, 90, 90}, kVectorUp, kVectorForward},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(VectorNear(QuaternionMath::Euler(c.euler) * c.in, c.out, 1e-6f))
        << glm::to_string(c.euler);
  }
  // In a quaternion product the rightmost factor acts first, so Y * X * Z spells out roll, then
  // pitch, then yaw. Three different angles make sure that a swapped order shows.
  EXPECT_TRUE(SameRotation(QuaternionMath::Euler(30, 40, 50),
                           QuaternionMath::AngleAxis(40, kVectorUp) *
                               QuaternionMath::AngleAxis(30, kVectorRight) *
                               QuaternionMath::AngleAxis(50, kVectorForward),
                           1e-4f));
}

TEST(QuaternionMathEuler, RoundTripsIntoZeroTo360) {
  struct Case {
    Vector3 in;
    Vector3 expected;
  };
  // Every pitch here lies strictly between -90 and 90, where the angles can be recovered uniquely;
  // the inputs merely come back wrapped, such as -10 as 350 and 720.5 as 0.5.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}}, {{45, 180, 0}, {45, 180, 0}},
      {{0, -90, 0}, {0, 270, 0}},       {{80, 359, 1}, {80, 359, 1}},
      {{-85, 123, -170}, {275, 123, 190}}, {{0, 720.5f, 0}, {0, 0.5f, 0}},
      {{-89, -1, 0.25f}, {271, 359, 0.25f}}, {{89.9f, 45, 45}, {89.9f, 45, 45}},
      {{30, 0, 180}, {30, 0, 180}},
  };
  for (const Case& c : cases) {
    const Vector3 out = QuaternionMath::EulerAngles(QuaternionMath::Euler(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(out[i], 0.0f) << glm::to_string(c.in);
      EXPECT_LT(out[i], 360.0f) << glm::to_string(c.in);
      // Compared through DeltaAngle because rounding may turn an expected 0 into something just
      // under 360, which is equally correct.
      EXPECT_NEAR(Mathf::DeltaAngle(out[i], c.expected[i]), 0.0f, 1e-3f)
          << glm::to_string(c.in) << " read back as " << glm::to_string(out);
    }
  }
}

TEST(QuaternionMathEuler, AnyRotationReadsBackAsTheSameRotation) {
  // Pitch beyond 90 reads back as another triple; at and near the poles roll folds into yaw.
  const Vector3 cases[] = {{120, 10, 5},   {-170, 33, 270}, {90, 30, 0},      {90, 30, 20},
                           {-90, 200, 45}, {270, 0, 10},    {89.999f, 10, 80}, {90.001f, 300, 5}};
  for (const Vector3& euler : cases) {
    const Quaternion q = QuaternionMath::Euler(euler);
    const Vector3 out = QuaternionMath::EulerAngles(q);
    // The three numbers may differ from the input, so the rebuilt rotation is compared and not the
    // angles. The wider tolerance leaves room for the loss of precision close to the poles.
    EXPECT_TRUE(SameRotation(QuaternionMath::Euler(out), q, 1e-2f))
        << glm::to_string(euler) << " read back as " << glm::to_string(out);
  }
  // At the poles the pitch itself stays well defined: 90, and 270 for -90.
  EXPECT_NEAR(QuaternionMath::EulerAngles(QuaternionMath::Euler(90, 30, 20)).x, 90.0f, 1e-2f);
  EXPECT_NEAR(QuaternionMath::EulerAngles(QuaternionMath::Euler(-90, 30, 20)).x, 270.0f, 1e-2f);
}

TEST(QuaternionMathLookRotation, MapsForwardToDirectionAndKeepsUpright) {
  // Includes vectors that are not unit length, straight up and down, and one only 0.001 off
  // straight down, where right is still defined but comes from a very short cross product.
  const Vector3 directions[] = {kVectorForward,           kVectorBack,  kVectorRight,
                                kVectorLeft,              {1, 1, 1},    {0, -1, 0.001f},
                                {-3, 0.5f, -2},           kVectorUp,    kVectorDown,
                                {0, 5, 0}};
  for (const Vector3& direction : directions) {
    const Quaternion q = QuaternionMath::LookRotation(direction);
    ASSERT_TRUE(test::IsFinite(q)) << glm::to_string(direction);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(VectorNear(q * kVectorForward, VectorMath::Normalize(direction), 1e-5f))
        << glm::to_string(direction);
    // Looking straight up or down leaves no unique upright pose, so the two checks below are
    // skipped there. The near-vertical direction has a cross product of length 0.001 and is still
    // held to them.
    const bool parallelToUp = VectorMath::Magnitude(glm::cross(direction, kVectorUp)) < 1e-6f;
    if (!parallelToUp) {
      // A level right axis means there is no roll, and a positive y of the up axis rules out the
      // upside-down solution, which has a level right axis too.
      EXPECT_NEAR((q * kVectorRight).y, 0.0f, 1e-5f) << glm::to_string(direction);
      EXPECT_GT((q * kVectorUp).y, 0.0f) << glm::to_string(direction);
    }
  }
}

TEST(QuaternionMathLookRotation, ZeroForwardGivesIdentityAndUpIsHonoured) {
  EXPECT_EQ(QuaternionMath::LookRotation(kVectorZero), QuaternionMath::Identity());
  EXPECT_EQ(QuaternionMath::LookRotation(kVectorZero, kVectorRight), QuaternionMath::Identity());
  // The requested up is perpendicular to forward, so it can be met exactly; in general up is only
  // a hint about roll.
  const Quaternion rolled = QuaternionMath::LookRotation(kVectorForward, kVectorRight);
  EXPECT_TRUE(VectorNear(rolled * kVectorUp, kVectorRight, 1e-6f));
  EXPECT_TRUE(SameRotation(QuaternionMath::LookRotation(kVectorRight),
                           QuaternionMath::Euler(0, 90, 0), 1e-4f));
}

TEST(QuaternionMathFromTo, TurnsFromOntoToIncludingOpposites) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // Lengths are ignored, as (2,0,0) to (0,3,0) shows. Opposite vectors have a zero cross product,
  // so they need a perpendicular axis chosen for them; equal vectors also have none, yet must give
  // no turn instead of NaN.
  const Case cases[] = {{kVectorForward, kVectorRight}, {{2, 0, 0}, {0, 3, 0}},
                        {kVectorUp, kVectorDown},       {kVectorRight, kVectorLeft},
                        {{1, 2, 3}, {-1, -2, -3}},      {{1, 1, 0}, {1, 1, 0}}};
  for (const Case& c : cases) {
    const Quaternion q = QuaternionMath::FromToRotation(c.from, c.to);
    ASSERT_TRUE(test::IsFinite(q));
    EXPECT_TRUE(VectorNear(q * VectorMath::Normalize(c.from), VectorMath::Normalize(c.to), 1e-5f))
        << glm::to_string(c.from) << " -> " << glm::to_string(c.to);
  }
  // A zero vector has no direction to turn from, and the answer is identity.
  EXPECT_EQ(QuaternionMath::FromToRotation(kVectorZero, kVectorUp), QuaternionMath::Identity());
  EXPECT_NEAR(QuaternionMath::Angle(QuaternionMath::Identity(),
                                    QuaternionMath::FromToRotation(kVectorForward, kVectorUp)),
              90.0f, 1e-4f);
}

TEST(QuaternionMathRotateTowards, StepsAtMostMaxDegreesThenLandsExactly) {
  const Quaternion target = QuaternionMath::Euler(20, 170, 0);
  // About 170.15 degrees, so the loop takes 17 full steps of 10 and a short last one, 18 in all.
  const float total = QuaternionMath::Angle(QuaternionMath::Identity(), target);
  Quaternion current = QuaternionMath::Identity();
  int steps = 0;
  // Exact comparison on purpose: the last step has to return the target itself, not a close
  // neighbour. The cap of 100 turns an endless approach into a failed check.
  while (current != target && steps < 100) {
    const Quaternion next = QuaternionMath::RotateTowards(current, target, 10.0f);
    EXPECT_LE(QuaternionMath::Angle(current, next), 10.0f + 1e-3f);
    current = next;
    ++steps;
  }
  EXPECT_EQ(current, target);
  EXPECT_EQ(steps, static_cast<int>(std::ceil(total / 10.0f)));
  // When already at the target, even a negative step leaves the rotation there.
  EXPECT_EQ(QuaternionMath::RotateTowards(target, target, -5.0f), target);
}

TEST(QuaternionMathAngle, DegreesIgnoringSignAndAccurateWhenSmall) {
  const Quaternion yaw90 = QuaternionMath::Euler(0, 90, 0);
  EXPECT_NEAR(QuaternionMath::Angle(QuaternionMath::Identity(), yaw90), 90.0f, 1e-4f);
  EXPECT_NEAR(QuaternionMath::Angle(yaw90, -yaw90), 0.0f, 1e-4f);
  // Taking the arc cosine of the dot product would fail here: for 0.01 degrees the dot differs
  // from 1 by about 4e-9, less than a float can show next to 1, and the angle would come out as 0.
  EXPECT_NEAR(QuaternionMath::Angle(QuaternionMath::Identity(), QuaternionMath::Euler(0, 0.01f, 0)),
              0.01f, 1e-5f);
}

TEST(QuaternionMathInterpolation, ClampsTAndTakesShortestPath) {
  const Quaternion a = QuaternionMath::Identity();
  const Quaternion b = QuaternionMath::Euler(0, 30, 0);
  EXPECT_TRUE(SameRotation(QuaternionMath::Slerp(a, b, 2.0f), b, 1e-4f));
  EXPECT_TRUE(SameRotation(QuaternionMath::Slerp(a, b, -1.0f), a, 1e-4f));
  EXPECT_TRUE(SameRotation(QuaternionMath::Lerp(a, b, 2.0f), b, 1e-4f));
  EXPECT_TRUE(SameRotation(QuaternionMath::Lerp(a, b, -1.0f), a, 1e-4f));
  // Unclamped, t = 2 carries on at the same rate to twice the 30 degrees.
  EXPECT_TRUE(SameRotation(QuaternionMath::SlerpUnclamped(a, b, 2.0f), QuaternionMath::Euler(0, 60, 0), 1e-3f));

  // The same 90-degree turn written with the opposite sign still blends through 45 degrees.
  const Quaternion flipped = -QuaternionMath::Euler(0, 90, 0);
  const Quaternion halfway = QuaternionMath::Euler(0, 45, 0);
  EXPECT_TRUE(SameRotation(QuaternionMath::Slerp(a, flipped, 0.5f), halfway, 1e-3f));
  EXPECT_TRUE(SameRotation(QuaternionMath::Lerp(a, flipped, 0.5f), halfway, 1e-3f));
  // A straight blend of two unit quaternions falls short of length 1, so Lerp must normalise its
  // result.
  EXPECT_NEAR(glm::length(QuaternionMath::Lerp(a, flipped, 0.3f)), 1.0f, 1e-6f);
}

TEST(QuaternionMathAngleAxis, RoundTripsAndHandlesDegenerateInput) {
  const Vector3 axis = VectorMath::Normalize(Vector3(1, 2, 3));
  float degrees = 0.0f;
  Vector3 readAxis;
  // The axis goes in unnormalised and comes back with length 1.
  QuaternionMath::ToAngleAxis(QuaternionMath::AngleAxis(70.0f, Vector3(1, 2, 3)), degrees, readAxis);
  EXPECT_NEAR(degrees, 70.0f, 1e-4f);
  EXPECT_TRUE(VectorNear(readAxis, axis, 1e-5f));

  // No turn means no defined axis, so right is returned as a fixed stand-by. Both outputs still
  // hold values from the call above, which shows that they are overwritten.
  QuaternionMath::ToAngleAxis(QuaternionMath::Identity(), degrees, readAxis);
  EXPECT_EQ(degrees, 0.0f);
  EXPECT_EQ(readAxis, kVectorRight);
  EXPECT_EQ(QuaternionMath::AngleAxis(45.0f, kVectorZero), QuaternionMath::Identity());
  EXPECT_EQ(QuaternionMath::Normalize(Quaternion(0, 0, 0, 0)), QuaternionMath::Identity());

  const Quaternion q = QuaternionMath::Euler(10, 20, 30);
  EXPECT_TRUE(SameRotation(q * QuaternionMath::Inverse(q), QuaternionMath::Identity(), 1e-4f));
  // Zero tolerance: Rotate has to give exactly what the operator gives.
  EXPECT_TRUE(VectorNear(QuaternionMath::Rotate(q, kVectorForward), q * kVectorForward, 0.0f));
  EXPECT_NEAR(QuaternionMath::Dot(q, q), 1.0f, 1e-6f);
}

TEST(QuaternionMathFromXYZW, TakesTheComponentsInTheOrderContentWritesThem) {
  // Four different values expose any swap, which is easy to make because GLM's quaternion
  // constructor takes w first by default. Their squares sum to 0.95, so the exact matches also
  // show that the components are stored without normalising.
  const Quaternion q = QuaternionMath::FromXYZW(0.1f, 0.2f, 0.3f, 0.9f);
  EXPECT_EQ(q.x, 0.1f);
  EXPECT_EQ(q.y, 0.2f);
  EXPECT_EQ(q.z, 0.3f);
  EXPECT_EQ(q.w, 0.9f);
  EXPECT_EQ(QuaternionMath::FromXYZW(0.f, 0.f, 0.f, 1.f), QuaternionMath::Identity());
}

}  // namespace
}  // namespace engine
