#pragma once

#include "engine/math/types.h"

namespace engine {

// Rotation helpers in the game's left-handed frame; angles are in degrees.
// Euler angles apply Z, then X, then Y: q = qY * qX * qZ.
class QuaternionMath {
 public:
  // Game code builds rotations only through these: glm's four-number constructor takes w first, and
  // glm::quatLookAt looks down -Z.
  static Quaternion Identity();
  // In the order content and saves write them.
  static Quaternion FromXYZW(float x, float y, float z, float w);
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float x, float y, float z);
  // Each angle in [0, 360). At pitch +-90 the roll is folded into the yaw.
  static Vector3 EulerAngles(const Quaternion& q);

  // Identity for a zero axis.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Angle in [0, 360]; the axis is +X for a rotation of 0.
  static void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);

  // Maps +Z to forward with +Y as close to up as possible. Identity for a zero forward; a
  // forward parallel to up still gives a valid rotation.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = kVectorUp);
  // Shortest rotation taking the direction of from to that of to; identity if either is zero.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Lands exactly on to once it is within maxDegreesDelta.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Shortest path, t clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

  static Quaternion Inverse(const Quaternion& q);
  // Identity for a zero quaternion.
  static Quaternion Normalize(const Quaternion& q);
  static float Dot(const Quaternion& a, const Quaternion& b);
  static Vector3 Rotate(const Quaternion& q, const Vector3& v);
};

}  // namespace engine
