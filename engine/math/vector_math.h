#pragma once

#include "engine/math/types.h"

namespace engine {

// Vector helpers on top of glm. Angles are in degrees unless a name says radians.
class VectorMath {
 public:
  // Lands exactly on target once it is within maxDistanceDelta.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  // Turns the direction along the great circle and blends the lengths; t is clamped.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);

  static float Distance(const Vector3& a, const Vector3& b);
  static float Distance(const Vector2& a, const Vector2& b);
  static float Magnitude(const Vector3& v);
  static float Magnitude(const Vector2& v);
  static float SqrMagnitude(const Vector3& v);
  static float SqrMagnitude(const Vector2& v);
  // Zero for a zero or tiny vector, never NaN.
  static Vector3 Normalize(const Vector3& v);
  static Vector2 Normalize(const Vector2& v);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);

  static float Dot(const Vector3& a, const Vector3& b);
  static float Dot(const Vector2& a, const Vector2& b);
  static Vector3 Cross(const Vector3& a, const Vector3& b);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  static Vector2 Reflect(const Vector2& direction, const Vector2& normal);

  // Unsigned, in [0, 180]; 0 when either vector is zero.
  static float Angle(const Vector3& from, const Vector3& to);
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when a positive turn about axis (as QuaternionMath::AngleAxis turns) takes from to
  // to, e.g. +Z to +X about +Y.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  static Vector3 Scale(const Vector3& a, const Vector3& b);
  static Vector2 Scale(const Vector2& a, const Vector2& b);

  // Turns current towards target by at most maxRadiansDelta and changes its length by at most
  // maxMagnitudeDelta; lands exactly on target when both are within reach.
  static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
};

}  // namespace engine
