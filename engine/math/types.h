/*
 * Gives the glm types their engine names and fixes the axis directions as shared constants. The
 * names are plain aliases, so values pass straight to glm functions, and code can use
 * kVectorForward instead of assuming a sign for Z.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Left-handed world: +X right, +Y up, +Z forward.
inline constexpr Vector3 kVectorZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVectorOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kVectorUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kVectorDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kVectorForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kVectorBack{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 kVectorRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVectorLeft{-1.0f, 0.0f, 0.0f};

}  // namespace engine
