/*
 * Ties a collider's life to the physics world: enabling adds it, disabling removes it and
 * destroying it clears its ignore records. It also supplies the pose and settings key of the
 * collider. The bounds and point queries read the slot that the world fills, so they give a real
 * answer only while the collider is in the world.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics_detail {
btTransform ColliderPose(const Collider& c) {
    const Transform* t = c.transform();
    Quaternion rotation = t->rotation();
    // The center is scaled before it is rotated: (1, 0, 0) at scale 2, turned half way round y,
    // lands at (-2, 0, 0). The pose itself carries no scale; that goes into the shape.
    Vector3 offset = rotation * (c.center * t->lossyScale());
    return bt::Pose(t->position() + offset, rotation);
}
}  // namespace physics_detail

void Collider::Reflect(Reflection<Collider>& r) {
    r.Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("material", &Collider::sharedMaterial)
        .Field("sharedMaterial", &Collider::sharedMaterial);
}

PhysicMaterial& Collider::material() {
    if (!ownMaterial_) {
        // Copying the applied material means a collider without one gets its own copy of the
        // default and leaves the default alone. The flag makes later calls return this same copy.
        sharedMaterial = std::make_shared<PhysicMaterial>(appliedMaterial());
        sharedMaterial->name += " (Instance)";
        ownMaterial_ = true;
    }
    return *sharedMaterial;
}

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::OnComponentEnable() { Runtime::Current().Module<PhysicsWorld>().AddCollider(this); }

void Collider::OnComponentDisable() {
    // The lookup may return null, in which case there is nothing to remove the collider from.
    if (auto* world = Runtime::Current().FindModule<PhysicsWorld>()) world->RemoveCollider(this);
}

void Collider::OnComponentDestroy() {
    if (auto* world = Runtime::Current().FindModule<PhysicsWorld>()) world->ForgetIgnores(this);
}

size_t Collider::SettingsKey() const {
    // The layer is here too: a collider moved to another layer meets other colliders from then on.
    size_t common = physics_detail::HashFloats({isTrigger ? 1.f : 0.f, center.x, center.y, center.z,
                                                static_cast<float>(gameObject()->layer)});
    // The multiplication keeps two equal hashes from cancelling to zero in the xor.
    return ShapeKey() * 31u ^ common;
}

Bounds Collider::bounds() const {
    Bounds b;
    if (!slot_.inWorld) return b;
    btVector3 lo, hi;
    slot_.shape->root->getAabb(physics_detail::ColliderPose(*this), lo, hi);
    b.SetMinMax(bt::FromBt(lo), bt::FromBt(hi));
    return b;
}

bool Collider::ContainsPoint(Vector3 worldPoint) const {
    // The convex check is what makes the cast below valid; mesh, compound and empty shapes stop
    // here.
    if (!slot_.inWorld || !slot_.shape->root->isConvex()) return false;
    btGjkEpaSolver2::sResults results;
    auto* convex = static_cast<const btConvexShape*>(slot_.shape->root.get());
    // The point is tested as a sphere of radius 0. Distance is negative inside, so a point exactly
    // on the surface does not count.
    return btGjkEpaSolver2::SignedDistance(bt::ToBt(worldPoint), 0.f, convex, physics_detail::ColliderPose(*this),
                                           results) < 0.f;
}

}  // namespace engine
