/*
 * Checks that Random repeats for a given seed and keeps integer, float, shape and rotation draws
 * within their bounds. The static calls share one generator state, so each test seeds it first,
 * and the draws that follow depend on their order. Bounds are tested by sampling thousands of
 * draws.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/math/quaternion_math.h"

namespace engine {
namespace {

std::vector<float> Draws(std::uint32_t seed, int count) {
  Random::InitState(seed);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::value());
  return values;
}

TEST(RandomTest, SameSeedRepeatsAndOtherSeedsDiffer) {
  EXPECT_EQ(Draws(42, 100), Draws(42, 100));
  EXPECT_NE(Draws(42, 100), Draws(43, 100));
  EXPECT_NE(Draws(0, 100), Draws(1, 100));
}

TEST(RandomTest, IntegerRangeExcludesMaxAndCoversTheRest) {
  Random::InitState(7);
  struct Case {
    int min, max;
  };
  for (const Case c : {Case{0, 6}, Case{-3, 2}, Case{10, 11}}) {
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
      const int draw = Random::Range(c.min, c.max);
      ASSERT_GE(draw, c.min);
      ASSERT_LT(draw, c.max);
      seen.insert(draw);
    }
    // A full set shows that no value is skipped: for -3 to 2 it must hold -3, -2, -1, 0 and 1,
    // which is 2 - (-3) = 5 values.
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
  }
  // An empty or reversed range returns min.
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // The span here is 2^32 - 1, which does not fit in an int.
  for (int i = 0; i < 1000; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatDrawsStayWithinInclusiveBounds) {
  Random::InitState(11);
  double sum = 0.0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(r, -2.0f);
    ASSERT_LE(r, 3.0f);
    const float reversed = Random::Range(3.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 3.0f);
    sum += r;
  }
  // The mean of -2 to 3 is 0.5. Over 20000 uniform draws its standard error is about 0.01, so 0.05
  // leaves wide room.
  EXPECT_NEAR(sum / kDraws, 0.5, 0.05);
  EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, ShapesAndRotationsAreValid) {
  Random::InitState(3);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
    ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
    ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-5f);
    ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
