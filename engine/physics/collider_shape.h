#pragma once
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// A built collision shape and the parts it refers to (compound children, triangle data).
struct Shape {
    std::unique_ptr<btCollisionShape> root;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
};

inline std::unique_ptr<Shape> Single(std::unique_ptr<btCollisionShape> shape) {
    auto s = std::make_unique<Shape>();
    s->root = std::move(shape);
    return s;
}

// Size values combined into one key, so a changed setting shows up as a changed key.
inline size_t HashFloats(std::initializer_list<float> values) {
    size_t h = 1469598103934665603ull;
    for (float v : values) h = (h ^ std::bit_cast<uint32_t>(v)) * 1099511628211ull;
    return h;
}

}  // namespace engine::physics_detail

namespace engine {
class Collider;
}

namespace engine::physics_detail {
// The collider's shape frame in world space: its transform, moved by the scaled center.
btTransform ColliderPose(const Collider& c);
// Object kinds carried in btCollisionObject::getUserIndex().
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;
}  // namespace engine::physics_detail
