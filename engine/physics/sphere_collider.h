/*
 * Adds a radius to Collider and overrides its hooks for building the shape and hashing its
 * settings.
 */
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    static void Reflect(Reflection<SphereCollider>& r);

protected:
    std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const override;
    size_t ShapeKey() const override;
};

}  // namespace engine
