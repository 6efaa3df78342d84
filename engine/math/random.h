#pragma once

#include <cstdint>

#include "engine/math/types.h"

namespace engine {

// The one shared generator (xorshift128). Seeding it makes a run repeat exactly.
class Random {
 public:
  static void InitState(std::uint32_t seed);

  // In [0, 1], both ends included.
  static float value();
  // Both bounds included.
  static float Range(float min, float max);
  // max excluded; min when max <= min.
  static int Range(int min, int max);

  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  // Uniformly distributed over all orientations.
  static Quaternion rotation();
};

}  // namespace engine
