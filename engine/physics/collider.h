#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/bounds.h"

class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct Shape;
}

// Base of every collider. Enabled, active colliders are in the physics world; disabled ones block nothing.
// Changed settings (shape fields, center, isTrigger, the object's layer) take effect at the next physics
// step, and for a collider added since the last step already at the next query.
class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center{0.f};

    static void Reflect(Reflection<Collider>& r);
    ~Collider() override;

    // The body this collider moves with (its own object's or the nearest ancestor's), or null.
    Rigidbody* attachedRigidbody() const { return body_; }
    // World-space bounds; empty when the collider is not in the world.
    Bounds bounds() const;
    // True when the world point lies inside the collider's volume (always false for open triangle shapes).
    bool ContainsPoint(Vector3 worldPoint) const;

protected:
    Collider();
    void OnComponentEnable() override;
    void OnComponentDisable() override;

    // The shape in the collider's own frame at the given scale, before the center offset.
    virtual std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const = 0;
    // Changes whenever a setting that shapes the collider changes; the world rebuilds it then.
    virtual size_t ShapeKey() const = 0;
    // Triangle shapes cannot be part of a moving body.
    virtual bool solidShape() const { return true; }

private:
    friend class PhysicsWorld;
    // The shape key with the settings every collider has.
    size_t SettingsKey() const;

    friend class Rigidbody;
    friend class CharacterController;

    std::unique_ptr<physics_detail::Shape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object when not a part of a body's compound
    Rigidbody* body_ = nullptr;
    int slot_ = -1;  // index in the world's list of own objects
    bool inWorld_ = false;
    uint64_t version_ = 0;
    size_t shapeKey_ = 0;
    Vector3 scale_{1.f};
};

}  // namespace engine
