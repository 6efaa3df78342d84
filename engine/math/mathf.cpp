/*
 * Scalar helpers that build on one another. Lerp limits t and calls the unclamped form, and the
 * angle functions work from the signed difference DeltaAngle gives, so wrap-around is handled
 * there. Nothing is stored between calls: SmoothDamp hands its velocity back through a reference
 * that the caller must keep and pass in again.
 */
#include "engine/math/mathf.h"

#include <cmath>

namespace engine {

float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
  // Avoids a division by zero. The ends may be in falling order: from 10 to 0, the value 2.5 gives
  // 0.75.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Returns target itself, not current + delta: 350 towards 10 gives 10 with maxDelta 30, but 355
  // with maxDelta 5.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
  // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Keeps omega finite when smoothTime is 0.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x: x = 1 gives 1 / 2.715, about 0.368.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by pulling the target nearer: maxSpeed 10 and smoothTime 0.5 act on a gap of at
  // most 5.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;

  // Never pass the target: stop on it instead.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Uses the caller's target, since target may have been pulled nearer. Zero velocity keeps the
    // next call from carrying on past it.
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity,
                             float smoothTime, float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger value; the Epsilon term lets 0 match 0 under the strict
  // comparison.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
  // floor makes negatives wrap upward: -30 with length 360 gives 330. Rounding can land on length
  // itself, so the range includes it.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t 4 folds back to 2.
  return length - std::fabs(t - length);
}

float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Round(float f) {
  // f - floor(f) is exact for every float, so the half test is exact too.
  const float floor = std::floor(f);
  const float fraction = f - floor;
  if (fraction < 0.5f) return floor;
  if (fraction > 0.5f) return floor + 1.0f;
  // An exact half goes to the even side: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }

int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }

int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

float Mathf::Abs(float f) { return std::fabs(f); }

int Mathf::Abs(int i) { return i < 0 ? -i : i; }

float Mathf::Min(float a, float b) { return a < b ? a : b; }

int Mathf::Min(int a, int b) { return a < b ? a : b; }

float Mathf::Max(float a, float b) { return a > b ? a : b; }

int Mathf::Max(int a, int b) { return a > b ? a : b; }

float Mathf::Pow(float f, float p) { return std::pow(f, p); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }

float Mathf::Sin(float radians) { return std::sin(radians); }

float Mathf::Cos(float radians) { return std::cos(radians); }

float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

}  // namespace engine
