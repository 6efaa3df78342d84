#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider_slot.h"
#include "engine/physics/physic_material.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

// Base of every collider. Enabled, active colliders are in the physics world; disabled ones block nothing.
// Changed settings (shape fields, center, isTrigger, the object's layer) take effect at the next physics
// step, and for a collider added since the last step already at the next query.
class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center{0.f};
    // Shared with every collider naming the same material; null: PhysicMaterial::Default(). Content may
    // name it as "material" or "sharedMaterial". Read at every contact, so a change acts at once.
    std::shared_ptr<PhysicMaterial> sharedMaterial;

    static void Reflect(Reflection<Collider>& r);
    ~Collider() override;

    // The body this collider moves with (its own object's or the nearest ancestor's), or null.
    Rigidbody* attachedRigidbody() const { return slot_.body; }
    // World-space bounds; empty when the collider is not in the world.
    Bounds bounds() const;
    // True when the world point lies inside the collider's volume (always false for open triangle shapes).
    bool ContainsPoint(Vector3 worldPoint) const;

    // This collider's own copy of its material, made on first use, so that changing it leaves the other
    // colliders sharing the material alone.
    PhysicMaterial& material();
    // The material contacts use: the shared one or the default.
    const PhysicMaterial& appliedMaterial() const {
        return sharedMaterial ? *sharedMaterial : PhysicMaterial::Default();
    }

protected:
    Collider();
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

    // The shape in the collider's own frame at the given scale, before the center offset.
    virtual std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const = 0;
    // Changes whenever a setting that shapes the collider changes; the world rebuilds it then.
    virtual size_t ShapeKey() const = 0;
    // Triangle shapes cannot be part of a moving body.
    virtual bool solidShape() const { return true; }

    bool inWorld() const { return slot_.inWorld; }
    const physics_detail::Shape& shape() const { return *slot_.shape; }

private:
    friend class PhysicsWorld;
    // The shape key with the settings every collider has.
    size_t SettingsKey() const;

    physics_detail::ColliderSlot slot_;  // shape, object, body, version: written only by PhysicsWorld
    bool ownMaterial_ = false;
};

}  // namespace engine
