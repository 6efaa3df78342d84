/*
 * Shared assertions for the math tests. They return an AssertionResult, so a failing EXPECT_TRUE
 * prints the actual and expected values instead of just "false".
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/string_cast.hpp>

#include "engine/math/quaternion_math.h"
#include "engine/math/types.h"

namespace engine::test {

// Compares component by component, not by overall distance, so a vector may be off by the
// tolerance on every axis at once. A tolerance of 0 demands equal components.
template <typename V>
::testing::AssertionResult VectorNear(const V& actual, const V& expected, float tolerance) {
  for (int i = 0; i < V::length(); ++i) {
    // Written as a negated <= so that NaN, for which every comparison is false, counts as a
    // failure.
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
      return ::testing::AssertionFailure() << glm::to_string(actual) << " is not within "
                                           << tolerance << " of " << glm::to_string(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

inline bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Same rotation (either sign of the quaternion), within toleranceDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees) {
  // Checked first so that a NaN or infinite component is named as the cause, whatever Angle would
  // make of it.
  if (!IsFinite(actual)) return ::testing::AssertionFailure() << glm::to_string(actual) << " is not finite";
  const float angle = QuaternionMath::Angle(actual, expected);
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << glm::to_string(actual) << " is " << angle
                                       << " degrees from " << glm::to_string(expected);
}

}  // namespace engine::test
