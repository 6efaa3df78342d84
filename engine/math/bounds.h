#pragma once

#include "engine/math/ray.h"
#include "engine/math/types.h"

namespace engine {

// Axis-aligned box. Faces count as inside for Contains and Intersects.
struct Bounds {
  Vector3 center = kVectorZero;
  Vector3 extents = kVectorZero;

  Bounds() = default;
  // Takes the full size, not the half size.
  Bounds(const Vector3& boxCenter, const Vector3& size);

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  bool Contains(const Vector3& point) const;
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  bool Intersects(const Bounds& other) const;
  // A ray starting inside hits at distance 0.
  bool IntersectRay(const Ray& ray, float& distance) const;
  // The point itself when it is inside.
  Vector3 ClosestPoint(const Vector3& point) const;
  float SqrDistance(const Vector3& point) const;
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount);
  void Expand(const Vector3& amount);
};

}  // namespace engine
