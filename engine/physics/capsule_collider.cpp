/*
 * Builds a Bullet capsule along the chosen axis, scaling radius and height separately so that the
 * caps stay round.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider_shape.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Reflect(Reflection<CapsuleCollider>& r) {
    r.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<physics_detail::Shape> CapsuleCollider::MakeShape(Vector3 scale) const {
    int axis = direction;
    // The axis indexes s below, so a bad value is replaced locally; the field itself keeps it.
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider on '" + gameObject()->name + "': direction must be 0, 1 or 2, got " +
                            std::to_string(direction) + "; using 1 (y)",
                        const_cast<CapsuleCollider*>(this));
        axis = 1;
    }
    Vector3 s = glm::abs(scale);
    // The larger of the two cross-axis scales wins: radius 0.5 along y at scale (1, 2, 3) gives
    // 1.5.
    float r = std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // Bullet wants the length between the cap centers: height 2 with radius 0.5 leaves 1. A height
    // below twice the radius gives 0, a sphere.
    float cylinder = std::max(0.f, std::abs(height) * s[axis] - 2.f * r);
    std::unique_ptr<btCollisionShape> capsule;
    if (axis == 0) capsule = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 1) capsule = std::make_unique<btCapsuleShape>(r, cylinder);
    else capsule = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return physics_detail::Single(std::move(capsule));
}

size_t CapsuleCollider::ShapeKey() const {
    return physics_detail::HashFloats({radius, height, static_cast<float>(direction)});
}

}  // namespace engine
