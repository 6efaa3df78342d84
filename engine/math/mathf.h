#pragma once

#include <limits>

namespace engine {

// Scalar helpers. Angles are in degrees except Sin, Cos and Atan2, which take and give radians.
class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // Smallest positive float, so "x > Epsilon" means "x is not zero".
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);

  static float Lerp(float a, float b, float t);
  static float LerpUnclamped(float a, float b, float t);
  // 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float LerpAngle(float a, float b, float t);

  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Shortest signed difference, in (-180, 180].
  static float DeltaAngle(float current, float target);

  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime);

  static bool Approximately(float a, float b);
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  // 1 for zero, so a sign can always be multiplied in.
  static float Sign(float f);

  // Halves go to the even neighbour.
  static float Round(float f);
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  static float Abs(float f);
  static int Abs(int i);
  static float Min(float a, float b);
  static int Min(int a, int b);
  static float Max(float a, float b);
  static int Max(int a, int b);
  static float Pow(float f, float p);
  static float Sqrt(float f);
  static float Sin(float radians);
  static float Cos(float radians);
  static float Atan2(float y, float x);
};

}  // namespace engine
