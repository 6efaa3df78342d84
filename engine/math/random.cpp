/*
 * Supplies random numbers, points and rotations from one file-wide xorshift state. Each draw goes
 * through Next, which changes that state, so the sequence depends on the seed and on the order and
 * number of calls. The state has no locking, so calls from several threads need outside
 * synchronization.
 */
#include "engine/math/random.h"

#include <array>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Until InitState is called, each run starts from these same words. They must not all be zero, or
// Next would return zero forever.
std::array<std::uint32_t, 4> state = {123456789u, 362436069u, 521288629u, 88675123u};

// Advances x through the reference, so repeated calls on one variable give different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Next() {
  std::uint32_t t = state[3];
  const std::uint32_t s = state[0];
  // The words shift from the old end down; another order would overwrite one before it is copied.
  state[3] = state[2];
  state[2] = state[1];
  state[1] = s;
  t ^= t << 11;
  t ^= t >> 8;
  state[0] = t ^ s ^ (s >> 19);
  return state[0];
}

// Uniform in [-1, 1].
float Signed() { return Random::value() * 2.0f - 1.0f; }

}  // namespace

void Random::InitState(std::uint32_t seed) {
  // Spread the seed so nearby seeds give unrelated sequences; the state is never all zero.
  std::uint64_t x = seed;
  const std::uint64_t low = SplitMix64(x);
  // The set low bit lands in state[2], which rules out an all-zero state.
  const std::uint64_t high = SplitMix64(x) | 1u;
  state = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
           static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
}

float Random::value() {
  // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets 1 come out.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const float result = min + (max - min) * value();
  // Rounding could step just past a bound, and min may be larger than max, so the clamp sorts the
  // two first.
  return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Scales a 32-bit draw to [0, span) without a modulo. For Range(1, 7) the span is 6, and a draw
  // of 2^31 gives offset 3 and result 4.
  const std::uint64_t offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

Vector3 Random::insideUnitSphere() {
  // Points from the cube are redrawn until one falls in the ball, which keeps the density even;
  // about 52% are accepted, so the number of draws varies.
  while (true) {
    const Vector3 p(Signed(), Signed(), Signed());
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  while (true) {
    const Vector2 p(Signed(), Signed());
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  while (true) {
    const Vector3 p(Signed(), Signed(), Signed());
    const float sqrLength = glm::dot(p, p);
    // Away from the centre the direction is well defined.
    if (sqrLength > 1e-4f && sqrLength <= 1.0f) return p / std::sqrt(sqrLength);
  }
}

Quaternion Random::rotation() {
  // Shoemake's uniform quaternion from three uniform numbers.
  const float u1 = value();
  const float u2 = value() * 2.0f * Mathf::PI;
  const float u3 = value() * 2.0f * Mathf::PI;
  // The squares of a and b add up to 1, so the quaternion has unit length without normalizing.
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

}  // namespace engine
