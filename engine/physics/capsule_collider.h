#pragma once
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;  // end to end, caps included
    int direction = 1;   // axis of the height: 0 x, 1 y, 2 z

    static void Reflect(Reflection<CapsuleCollider>& r);

protected:
    std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const override;
    size_t ShapeKey() const override;
};

}  // namespace engine
