/*
 * Builds, blends and measures rotations as unit quaternions, taking and returning degrees while
 * glm works in radians. Most builders normalize their input vectors, test for the exact zero
 * vector that VectorMath::Normalize returns for tiny ones, and fall back to identity. Euler
 * composes three AngleAxis turns, and EulerAngles reads the same order back through a
 * double-precision matrix form. Blends end in Normalize, so rounding does not build up when
 * results are fed back in.
 */
#include "engine/math/quaternion_math.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"

namespace engine {
namespace {

constexpr float kMinLength = 1e-6f;

// Wraps degrees into [0, 360); adding 0 turns -0 into 0.
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -450 gives -90 here and 270 after the correction.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped) + 0.0f;
  // Narrowing to float can round a value just under 360 up to 360, for example from -1e-9 degrees,
  // which would break the half-open range.
  return result >= 360.0f ? 0.0f : result;
}

// Reads pitch, yaw, roll off the rotation matrix of qY * qX * qZ. Done in double so angles
// near the poles stay accurate.
glm::dvec3 EulerRadians(const glm::dquat& q) {
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  const double sinPitch = -2.0 * (y * z - w * x);          // -m[2][1]
  const double rollSin = 2.0 * (x * y + w * z);            // cos(pitch) * sin(roll), m[0][1]
  const double rollCos = 1.0 - 2.0 * (x * x + z * z);      // cos(pitch) * cos(roll), m[1][1]
  const double cosPitch = std::hypot(rollSin, rollCos);
  // Unlike asin, atan2 stays precise near +-90 degrees and cannot return NaN when rounding pushes
  // sinPitch slightly past 1.
  const double pitch = std::atan2(sinPitch, cosPitch);
  if (cosPitch > 1e-6) {
    const double yaw = std::atan2(2.0 * (x * z + w * y), 1.0 - 2.0 * (x * x + y * y));  // m[2][0], m[2][2]
    return {pitch, yaw, std::atan2(rollSin, rollCos)};
  }
  // Looking straight up or down only yaw minus roll is defined; keep it all in yaw.
  const double yaw = std::atan2(-2.0 * (x * z - w * y), 1.0 - 2.0 * (y * y + z * z));  // -m[0][2], m[0][0]
  return {pitch, yaw, 0.0};
}

}  // namespace

Quaternion QuaternionMath::Identity() { return FromXYZW(0.0f, 0.0f, 0.0f, 1.0f); }

Quaternion QuaternionMath::FromXYZW(float x, float y, float z, float w) { return Quaternion(w, x, y, z); }

Quaternion QuaternionMath::Euler(const Vector3& degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion QuaternionMath::Euler(float x, float y, float z) {
  return AngleAxis(y, kVectorUp) * AngleAxis(x, kVectorRight) * AngleAxis(z, kVectorForward);
}

Vector3 QuaternionMath::EulerAngles(const Quaternion& q) {
  // glm normalizes a zero quaternion to identity.
  const glm::dquat unit = glm::normalize(glm::dquat(q));
  const glm::dvec3 degrees = glm::degrees(EulerRadians(unit));
  return Vector3(WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z));
}

Quaternion QuaternionMath::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = VectorMath::Normalize(axis);
  // The exact comparison works because Normalize returns kVectorZero itself for a vector too short
  // to have a direction.
  if (unit == kVectorZero) return Identity();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

void QuaternionMath::ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis) {
  const Quaternion unit = Normalize(q);
  const Vector3 vector(unit.x, unit.y, unit.z);
  const float sinHalf = glm::length(vector);
  // The atan2 gives half the angle, from 0 to pi because sinHalf is never negative. A negative w
  // therefore reads as more than half a turn: w = -0.707 with sinHalf 0.707 gives 270.
  degrees = 2.0f * std::atan2(sinHalf, unit.w) * Mathf::Rad2Deg;
  axis = sinHalf > kMinLength ? vector / sinHalf : kVectorRight;
}

Quaternion QuaternionMath::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = VectorMath::Normalize(forward);
  if (f == kVectorZero) return Identity();
  // The order of the cross product matters: +Y cross +Z gives +X, while swapping them would mirror
  // the basis. An up parallel to f gives zero, and the next line handles it.
  const Vector3 right = VectorMath::Normalize(glm::cross(up, f));
  if (right == kVectorZero) return FromToRotation(kVectorForward, f);
  // The columns are the images of +X, +Y and +Z. The second is recomputed from the other two
  // because up need not be perpendicular to f.
  const glm::mat3 basis(right, glm::cross(f, right), f);
  return Normalize(glm::quat_cast(basis));
}

Quaternion QuaternionMath::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = VectorMath::Normalize(from);
  const Vector3 b = VectorMath::Normalize(to);
  if (a == kVectorZero || b == kVectorZero) return Identity();
  const float cosAngle = glm::dot(a, b);
  // Close to opposite, both the cross product and 1 + cosAngle vanish, so the general formula
  // below would have no axis left.
  if (cosAngle < -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any perpendicular axis.
    Vector3 axis = glm::cross(a, kVectorRight);
    // The first cross product is near zero when a lies along X; +Y is then perpendicular to it.
    if (VectorMath::SqrMagnitude(axis) < kMinLength) axis = glm::cross(a, kVectorUp);
    return AngleAxis(180.0f, axis);
  }
  // This is the half-angle quaternion before scaling, so no trigonometry is needed. At 90 degrees
  // it is w = 1 with a unit axis, which normalizes to 0.707 and 0.707.
  return Normalize(Quaternion(1.0f + cosAngle, glm::cross(a, b)));
}

Quaternion QuaternionMath::RotateTowards(const Quaternion& from, const Quaternion& to,
                                         float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // The zero test prevents a division by zero when maxDegreesDelta is negative. With 90 degrees to
  // go and a limit of 30, the blend factor below is 1/3.
  if (angle == 0.0f || angle <= maxDegreesDelta) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float QuaternionMath::Angle(const Quaternion& a, const Quaternion& b) {
  // atan2 of the relative rotation stays accurate for small angles, unlike acos of the dot.
  const Quaternion relative = glm::conjugate(a) * b;
  const float sinHalf = glm::length(Vector3(relative.x, relative.y, relative.z));
  // q and -q are the same rotation, so dropping the sign of w picks the shorter turn and keeps the
  // result in [0, 180].
  return 2.0f * std::atan2(sinHalf, std::fabs(relative.w)) * Mathf::Rad2Deg;
}

Quaternion QuaternionMath::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion QuaternionMath::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  return Normalize(glm::slerp(a, b, t));
}

Quaternion QuaternionMath::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // Flipping b when the dot is negative keeps the rotation it stands for but makes the blend take
  // the short way round.
  const Quaternion nearB = glm::dot(a, b) < 0.0f ? -b : b;
  return Normalize(a * (1.0f - t) + nearB * t);
}

Quaternion QuaternionMath::Inverse(const Quaternion& q) { return glm::inverse(q); }

Quaternion QuaternionMath::Normalize(const Quaternion& q) {
  const float length = glm::length(q);
  if (length < kMinLength) return Identity();
  return q / length;
}

float QuaternionMath::Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

Vector3 QuaternionMath::Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine
