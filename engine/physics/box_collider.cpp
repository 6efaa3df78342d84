/*
 * Builds a Bullet box from full edge lengths and keys it by them, so a new size gives a new key.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_shape.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Reflect(Reflection<BoxCollider>& r) { r.Base<Collider>().Field("size", &BoxCollider::size); }

std::unique_ptr<physics_detail::Shape> BoxCollider::MakeShape(Vector3 scale) const {
    // Bullet takes half extents, which must not be negative: size 2 at scale -1.5 gives 1.5.
    Vector3 half = glm::abs(size * scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(bt::ToBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(0.04f, std::max(1e-4f, std::min({half.x, half.y, half.z}) * 0.2f)));
    return physics_detail::Single(std::move(box));
}

size_t BoxCollider::ShapeKey() const { return physics_detail::HashFloats({size.x, size.y, size.z}); }

}  // namespace engine
