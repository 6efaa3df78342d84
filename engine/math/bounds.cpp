/*
 * Stores a box as centre and half size, while the tests work on the min and max corners computed
 * from them. Encapsulate goes the other way: it widens the corners, and SetMinMax turns them back
 * into centre and extents. Min must not exceed max on an axis, as nothing here reorders them.
 */
#include "engine/math/bounds.h"

#include <cmath>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {

Bounds::Bounds(const Vector3& boxCenter, const Vector3& size)
    : center(boxCenter), extents(size * 0.5f) {}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  // Min 2 and max 6 give extents 2 and centre 4; extents come first because the centre is built
  // from them.
  extents = (max - min) * 0.5f;
  center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 low = min();
  const Vector3 high = max();
  return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min(), other.max())) &&
         glm::all(glm::greaterThanEqual(max(), other.min()));
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: clip the ray's parameter range against each pair of faces.
  const Vector3 low = min();
  const Vector3 high = max();
  // Starting at 0 keeps the hit in front of the origin: a box wholly behind has a negative exit
  // and misses.
  float enter = 0.0f;
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // A parallel ray never crosses these faces, and dividing by 0 could give NaN when it starts on
    // one, so only its position counts.
    if (direction == 0.0f) {
      if (origin < low[axis] || origin > high[axis]) return false;
      continue;
    }
    float near = (low[axis] - origin) / direction;
    float far = (high[axis] - origin) / direction;
    if (near > far) std::swap(near, far);
    enter = Mathf::Max(enter, near);
    exit = Mathf::Min(exit, far);
    if (enter > exit) return false;
  }
  // Measured in multiples of the direction's length; left untouched on a miss.
  distance = enter;
  return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  return glm::clamp(point, min(), max());
}

float Bounds::SqrDistance(const Vector3& point) const {
  const Vector3 offset = ClosestPoint(point) - point;
  return glm::dot(offset, offset);
}

void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

}  // namespace engine
