#pragma once

#include "engine/math/types.h"

namespace engine {

// Matrices act on column vectors (m * v), as in glm.
class MatrixMath {
 public:
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // Includes the divide by w, so it also works with projections.
  static Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
  // Ignores the translation.
  static Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector);
  static Matrix4x4 Inverse(const Matrix4x4& m);
  // Left-handed: view space looks along +Z; near maps to depth -1 and far to +1.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float near, float far);
  // World to view for a camera at eye with the given rotation.
  static Matrix4x4 LookAtView(const Vector3& eye, const Quaternion& rotation);
};

}  // namespace engine
