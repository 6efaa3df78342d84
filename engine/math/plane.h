#pragma once

#include "engine/math/ray.h"
#include "engine/math/types.h"

namespace engine {

// Points p on the plane satisfy dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal = kVectorUp;
  float distance = 0.0f;

  Plane() = default;
  Plane(const Vector3& inNormal, float d);
  Plane(const Vector3& inNormal, const Vector3& inPoint);

  // Positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const;
  bool GetSide(const Vector3& point) const;
  // False for a ray parallel to the plane (enter = 0) or pointing away from it (enter <= 0).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
