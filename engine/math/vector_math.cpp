/*
 * Implements vector movement, blending, projection and angle helpers on top of glm, with guards
 * where a length could be zero. Slerp and RotateTowards share one scheme: split each vector into
 * length and unit direction, measure the angle with AngleRadians, turn with TurnTowards, then
 * scale the direction by a separately changed length. Vectors too short to have a direction fall
 * back to straight-line motion. No state is kept here; SmoothDamp keeps its speed in a variable
 * the caller owns.
 */
#include "engine/math/vector_math.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// At or below this length a vector counts as having no direction.
constexpr float kNormalizeMinLength = 1e-5f;
// Compared with a squared length, so it stands for a length of about 3e-8.
constexpr float kMinSqrLength = 1e-15f;

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  // Picks an axis well away from v, since the cross product of parallel vectors is zero and could
  // not be normalized. For v = +X this chooses +Y.
  const Vector3 other = std::fabs(v.x) < 0.9f ? kVectorRight : kVectorUp;
  return glm::normalize(glm::cross(v, other));
}

// Turns unit vector from by angle radians towards unit vector to, in the plane they span.
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float angle) {
  // Removing the part of to that lies along from leaves the direction of the turn, at right angles
  // to from.
  Vector3 perpendicular = to - from * glm::dot(from, to);
  const float length = glm::length(perpendicular);
  // For equal or opposite vectors nothing is left over. Opposite ones can turn through any plane,
  // so an arbitrary one is chosen.
  perpendicular = length > kNormalizeMinLength ? perpendicular / length : AnyPerpendicular(from);
  return from * std::cos(angle) + perpendicular * std::sin(angle);
}

float AngleRadians(const Vector3& from, const Vector3& to) {
  // atan2 keeps small angles accurate where acos of a dot product would not.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
}

}  // namespace

Vector3 VectorMath::MoveTowards(const Vector3& current, const Vector3& target,
                                float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float distance = glm::length(delta);
  // The zero test matters only for a negative maxDistanceDelta, which otherwise moves away from
  // target; without it the division would be 0 / 0.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

Vector2 VectorMath::MoveTowards(const Vector2& current, const Vector2& target,
                                float maxDistanceDelta) {
  const Vector2 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

Vector3 VectorMath::SmoothDamp(const Vector3& current, const Vector3& target,
                               Vector3& currentVelocity, float smoothTime, float maxSpeed,
                               float deltaTime) {
  // Keeps the division below finite for a zero or negative smoothTime.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limiting how far the target seems to lead limits the speed; the motion then heads for
  // clampedTarget, not the real target.
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 clampedTarget = current - change;

  // One step of a critically damped spring. The caller must pass the same currentVelocity back on
  // the next call. With deltaTime 0, temp is 0 and exp is 1, so both position and velocity stay as
  // they were.
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector3 output = clampedTarget + (change + temp) * exp;

  // Never pass the target: stop on it instead.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    // Leftover speed would carry the next call past the target again.
    currentVelocity = kVectorZero;
  }
  return output;
}

Vector3 VectorMath::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 VectorMath::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 VectorMath::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * t;
}

Vector2 VectorMath::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return a + (b - a) * t;
}

Vector3 VectorMath::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  // Without two directions there is no arc to follow, so the blend is a straight line.
  if (lengthA < kNormalizeMinLength || lengthB < kNormalizeMinLength) return LerpUnclamped(a, b, t);
  const Vector3 directionA = a / lengthA;
  const Vector3 directionB = b / lengthB;
  const float angle = AngleRadians(directionA, directionB);
  // Halfway from (0, 0, 2) to (4, 0, 0) the direction has turned 45 degrees and the length is 3,
  // giving about (2.12, 0, 2.12).
  return TurnTowards(directionA, directionB, angle * t) * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

float VectorMath::Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }

float VectorMath::Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }

float VectorMath::Magnitude(const Vector3& v) { return glm::length(v); }

float VectorMath::Magnitude(const Vector2& v) { return glm::length(v); }

float VectorMath::SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }

float VectorMath::SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }

Vector3 VectorMath::Normalize(const Vector3& v) {
  const float length = glm::length(v);
  return length > kNormalizeMinLength ? v / length : kVectorZero;
}

Vector2 VectorMath::Normalize(const Vector2& v) {
  const float length = glm::length(v);
  return length > kNormalizeMinLength ? v / length : Vector2(0.0f);
}

Vector3 VectorMath::ClampMagnitude(const Vector3& v, float maxLength) {
  // Comparing squares spares the square root for vectors already short enough. A zero vector also
  // returns here and never reaches the division.
  if (SqrMagnitude(v) <= maxLength * maxLength) return v;
  return v / glm::length(v) * maxLength;
}

Vector2 VectorMath::ClampMagnitude(const Vector2& v, float maxLength) {
  if (SqrMagnitude(v) <= maxLength * maxLength) return v;
  return v / glm::length(v) * maxLength;
}

float VectorMath::Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }

float VectorMath::Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }

Vector3 VectorMath::Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

Vector3 VectorMath::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrLength = SqrMagnitude(onNormal);
  if (sqrLength < kMinSqrLength) return kVectorZero;
  // Dividing by the squared length cancels the length of onNormal, so it need not be a unit
  // vector.
  return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

Vector3 VectorMath::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  // With a zero planeNormal the projection is zero and v comes back unchanged.
  return v - Project(v, planeNormal);
}

Vector3 VectorMath::Reflect(const Vector3& direction, const Vector3& normal) {
  // Needs a unit normal. For (1, -1, 0) against +Y the dot is -1, so the result is (1, 1, 0).
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector2 VectorMath::Reflect(const Vector2& direction, const Vector2& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

float VectorMath::Angle(const Vector3& from, const Vector3& to) {
  // No normalizing is needed: both atan2 arguments grow with the product of the two lengths, which
  // cancels.
  return AngleRadians(from, to) * Mathf::Rad2Deg;
}

float VectorMath::Angle(const Vector2& from, const Vector2& to) {
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), glm::dot(from, to)) * Mathf::Rad2Deg;
}

float VectorMath::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // The axis supplies only the sign; the size is the full angle between the vectors, not the angle
  // seen along axis.
  return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 VectorMath::Scale(const Vector3& a, const Vector3& b) { return a * b; }

Vector2 VectorMath::Scale(const Vector2& a, const Vector2& b) { return a * b; }

Vector3 VectorMath::RotateTowards(const Vector3& current, const Vector3& target,
                                  float maxRadiansDelta, float maxMagnitudeDelta) {
  const float currentLength = glm::length(current);
  const float targetLength = glm::length(target);
  if (currentLength < kNormalizeMinLength || targetLength < kNormalizeMinLength) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const float angle = AngleRadians(from, to);
  const bool angleInReach = angle <= maxRadiansDelta;
  const bool lengthInReach = std::fabs(targetLength - currentLength) <= maxMagnitudeDelta;
  // Returns target itself rather than a rebuilt copy, so callers can compare for arrival without
  // rounding error.
  if (angleInReach && lengthInReach) return target;
  const Vector3 direction = angleInReach ? to : TurnTowards(from, to, maxRadiansDelta);
  // From (0, 0, 1) to (2, 0, 0) with limits of pi/4 and 0.5, the direction turns 45 degrees and
  // the length becomes 1.5.
  return direction * Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
}

}  // namespace engine
