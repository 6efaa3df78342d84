/*
 * Checks the ray, box, rectangle and plane types with small hand-computed shapes, paying most
 * attention to edges: which boundaries count as inside, and what a query reports when it starts
 * inside, runs parallel or points away.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "tests/engine/math/math_test_support.h"

namespace engine {
namespace {

using test::VectorNear;

TEST(RayTest, NormalizesDirectionSoPointsAreAtTrueDistance) {
  // The direction has length 5. Unless it is normalised, GetPoint(2) would land 10 units away
  // instead of 2.
  const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
  EXPECT_EQ(ray.direction, kVectorForward);
  EXPECT_EQ(ray.GetPoint(2.0f), Vector3(1, 0, 2));
}

TEST(BoundsTest, SizeIsTwiceExtentsAndEncapsulateGrows) {
  // The constructor takes the full size, not the extents: centre (1,2,3) with size (2,4,6) spans
  // from the origin to (2,4,6).
  Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(box.extents, Vector3(1, 2, 3));
  EXPECT_EQ(box.size(), Vector3(2, 4, 6));
  EXPECT_EQ(box.min(), Vector3(0, 0, 0));
  EXPECT_EQ(box.max(), Vector3(2, 4, 6));

  // Faces move only where the point lies beyond them: here the lower x and the upper z. The box
  // added next covers y from 9 to 11, which lifts the top to 11.
  box.Encapsulate(Vector3(-1, 1, 10));
  EXPECT_EQ(box.min(), Vector3(-1, 0, 0));
  EXPECT_EQ(box.max(), Vector3(2, 4, 10));
  box.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
  EXPECT_EQ(box.max(), Vector3(2, 11, 10));

  Bounds grown(kVectorZero, Vector3(2));
  // Expand adds to the total size, half on each side, so a size of 2 becomes 3 and not 4.
  grown.Expand(1.0f);
  EXPECT_EQ(grown.size(), Vector3(3));
  grown.Expand(Vector3(1, 0, 0));
  EXPECT_EQ(grown.size(), Vector3(4, 3, 3));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeFaces) {
  const Bounds box(kVectorZero, Vector3(2));
  EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));
  EXPECT_TRUE(box.Contains(kVectorZero));
  EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
  // The two boxes share just the face x = 1, and touching counts as intersecting. In the last
  // check x and y overlap fully, so a gap on one axis is enough to separate boxes.
  EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2))));
  EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2))));
  EXPECT_FALSE(box.Intersects(Bounds(Vector3(0, 0, 3), Vector3(2))));
}

TEST(BoundsTest, IntersectRayTable) {
  const Bounds box(kVectorZero, Vector3(2));
  struct Case {
    Vector3 origin;
    Vector3 direction;
    bool hit;
    float distance;
  };
  // A start inside the box hits at distance 0. The ray along y = 1 slides on the top face and
  // still counts, a delicate case because its y direction is 0 and its origin lies on the
  // boundary. The diagonal from (-3,-3,-3) enters at (-1,-1,-1), after 2 * sqrt(3). In the last
  // row z has only reached -2.2 when x leaves the box at 1, so it misses.
  const Case cases[] = {
      {{0, 0, -5}, kVectorForward, true, 4.0f},
      {{5, 0, 0}, kVectorLeft, true, 4.0f},
      {{0, 0, -5}, kVectorBack, false, 0.0f},
      {{0, 2, -5}, kVectorForward, false, 0.0f},
      {{0, 0, 0}, kVectorUp, true, 0.0f},
      {{0, 1, -5}, kVectorForward, true, 4.0f},
      {{-3, -3, -3}, kVectorOne, true, 2.0f * std::sqrt(3.0f)},
      {{-3, 0, -3}, {1, 0, 0.2f}, false, 0.0f},
  };
  for (const Case& c : cases) {
    float distance = -1.0f;
    EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit)
        << glm::to_string(c.origin) << " " << glm::to_string(c.direction);
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-5f) << glm::to_string(c.origin);
    }
  }
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
  const Bounds box(kVectorZero, Vector3(2));
  EXPECT_EQ(box.ClosestPoint(Vector3(0.5f, -0.5f, 0)), Vector3(0.5f, -0.5f, 0));
  EXPECT_EQ(box.ClosestPoint(Vector3(3, 0, -4)), Vector3(1, 0, -1));
  // The closest point is (1,0,-1), leaving an offset of (2,0,-3): 4 + 9 = 13. Inside the box the
  // distance is 0.
  EXPECT_EQ(box.SqrDistance(Vector3(3, 0, -4)), 13.0f);
  EXPECT_EQ(box.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
}

// The minimum edges belong to the rectangle and the maximum edges do not, so rectangles placed
// side by side never both claim a point on their common edge. Overlaps agrees: a neighbour
// starting at x = 40 does not overlap.
TEST(RectTest, MaxEdgesAreOutside) {
  const Rect rect(10, 20, 30, 40);
  EXPECT_EQ(rect.xMax(), 40.0f);
  EXPECT_EQ(rect.yMax(), 60.0f);
  EXPECT_EQ(rect.center(), Vector2(25, 40));
  EXPECT_TRUE(rect.Contains(Vector2(10, 20)));
  EXPECT_FALSE(rect.Contains(Vector2(40, 30)));
  EXPECT_FALSE(rect.Contains(Vector2(20, 60)));
  EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 5, 5)));
  EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 5, 5)));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(PlaneTest, SignedDistanceSideAndRaycast) {
  // Arguments are the normal, then a point on the plane. The normal (0,2,0) is normalised, giving
  // the plane y = 1, so a point at y = 4 is at distance 3 and one at y = -1 at -2.
  const Plane floor(Vector3(0, 2, 0), Vector3(0, 1, 0));
  EXPECT_EQ(floor.normal, kVectorUp);
  EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(5, 4, 5)), 3.0f);
  EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(0, -1, 0)), -2.0f);
  EXPECT_TRUE(floor.GetSide(Vector3(0, 2, 0)));
  EXPECT_FALSE(floor.GetSide(Vector3(0, 0, 0)));

  float enter = 0.0f;
  EXPECT_TRUE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -1, 1)), enter));
  // The ray must drop 4 units but descends only 1/sqrt(2) per unit of length, hence 4 * sqrt(2).
  EXPECT_NEAR(enter, 4.0f * std::sqrt(2.0f), 1e-5f);
  EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), kVectorUp), enter));
  EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), kVectorRight), enter));
  // A ray parallel to the plane resets the distance to 0, overwriting the earlier hit.
  EXPECT_EQ(enter, 0.0f);
}

}  // namespace
}  // namespace engine
