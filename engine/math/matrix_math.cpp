/*
 * Builds and applies 4x4 transforms with glm for the left-handed, +Z-forward world. MultiplyPoint
 * takes a point through any of them, since it divides by the w that Perspective produces.
 */
#include "engine/math/matrix_math.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/mathf.h"

namespace engine {

Matrix4x4 MatrixMath::TRS(const Vector3& position, const Quaternion& rotation,
                          const Vector3& scale) {
  return glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation) *
         glm::scale(Matrix4x4(1.0f), scale);
}

Vector3 MatrixMath::MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
  const Vector4 result = m * Vector4(point, 1.0f);
  return Vector3(result) / result.w;
}

Vector3 MatrixMath::MultiplyVector(const Matrix4x4& m, const Vector3& vector) {
  return glm::mat3(m) * vector;
}

Matrix4x4 MatrixMath::Inverse(const Matrix4x4& m) { return glm::inverse(m); }

Matrix4x4 MatrixMath::Perspective(float fovYDegrees, float aspect, float near, float far) {
  return glm::perspectiveLH_NO(fovYDegrees * Mathf::Deg2Rad, aspect, near, far);
}

Matrix4x4 MatrixMath::LookAtView(const Vector3& eye, const Quaternion& rotation) {
  // Inverts the pose TRS(eye, rotation, 1): the eye moves to the origin first, then the conjugate
  // undoes the rotation, which holds only for a unit quaternion.
  return glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(Matrix4x4(1.0f), -eye);
}

}  // namespace engine
