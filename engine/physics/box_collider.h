/*
 * A box collider set up by its full edge lengths, which the shape builder scales and halves.
 */
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.f};

    static void Reflect(Reflection<BoxCollider>& r);

protected:
    std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const override;
    size_t ShapeKey() const override;
};

}  // namespace engine
