/*
 * Builds planes with a unit normal, so that signed distance is a plain dot product, and intersects
 * rays with them.
 */
#include "engine/math/plane.h"

#include <cmath>

#include "engine/math/vector_math.h"

namespace engine {

Plane::Plane(const Vector3& inNormal, float d) : normal(VectorMath::Normalize(inNormal)), distance(d) {}

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(VectorMath::Normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}

float Plane::GetDistanceToPoint(const Vector3& point) const {
  return glm::dot(normal, point) + distance;
}

bool Plane::GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float approach = glm::dot(ray.direction, normal);
  if (std::fabs(approach) < 1e-6f) {
    enter = 0.0f;
    return false;
  }
  // For an origin 5 above an upward plane through the origin and a ray straight down, approach is
  // -1 and enter is -5 / -1 = 5.
  enter = -GetDistanceToPoint(ray.origin) / approach;
  return enter > 0.0f;
}

}  // namespace engine
