#pragma once

#include "engine/math/types.h"
#include "engine/math/vector_math.h"

namespace engine {

struct Ray {
  Vector3 origin = kVectorZero;
  Vector3 direction = kVectorForward;

  Ray() = default;
  // The direction is stored normalized, so GetPoint measures true distances.
  Ray(const Vector3& rayOrigin, const Vector3& rayDirection)
      : origin(rayOrigin), direction(VectorMath::Normalize(rayDirection)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
