/*
 * Turns the radius and the object's scale into a Bullet sphere, and hashes the radius as its shape
 * key.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/physics/collider_shape.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Reflect(Reflection<SphereCollider>& r) {
    r.Base<Collider>().Field("radius", &SphereCollider::radius);
}

std::unique_ptr<physics_detail::Shape> SphereCollider::MakeShape(Vector3 scale) const {
    Vector3 s = glm::abs(scale);
    // A sphere can't stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return physics_detail::Single(std::make_unique<btSphereShape>(std::abs(radius) * std::max({s.x, s.y, s.z})));
}

size_t SphereCollider::ShapeKey() const { return physics_detail::HashFloats({radius}); }

}  // namespace engine
