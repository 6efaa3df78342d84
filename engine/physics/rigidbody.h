#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/types.h"
#include "engine/physics/body_slot.h"

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = 14,
    kFreezeRotation = 112,
    kFreezeAll = 126,
};

// A simulated body. Its colliders are those on its object and on descendants without a nearer body.
// Settings are public fields read at every physics step; forces added act for exactly the next step.
class Rigidbody : public Component {
public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = kFreezeNone;

    static void Reflect(Reflection<Rigidbody>& r);
    Rigidbody();
    ~Rigidbody() override;

    bool freezeRotation() const { return (constraints & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool value);

    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    Vector3 position() const;
    Quaternion rotation() const;
    // Bodies turn about their own origin; the shape is not re-centred on its mass.
    Vector3 worldCenterOfMass() const { return position(); }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Falls off linearly with distance to zero at radius (radius 0: no fall-off). The push comes from
    // upwardsModifier below position, which lifts bodies on the ground.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

    // Kinematic bodies travel there during the next step (pushing what they meet); dynamic ones are placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // The colliders that make up the body's shape (triggers keep their own objects).
    const std::vector<Collider*>& attachedColliders() const { return slot_.parts; }
    // Velocity when the last physics step began.
    Vector3 stepStartVelocity() const { return stepStartVelocity_; }

    // A kinematic body sleeps too, until it is woken or moved.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    friend class PhysicsWorld;

    // True when the body must re-enter the world (it turned kinematic or dynamic).
    bool ApplySettings(float dt, Vector3 gravity);
    // The body got a new shape: its inertia is worked out again at the next ApplySettings.
    void ShapeChanged() { appliedMass_ = -1.f; }
    // Hands the forces of this frame and a pending move to Bullet.
    void BeginStep();
    // True when the step moved the body, so its transform follows.
    bool MovedByStep() const;
    void AddLinear(Vector3 value, ForceMode mode);
    void AddAngular(Vector3 value, ForceMode mode);
    btRigidBody* body() const { return slot_.body.get(); }

    physics_detail::BodySlot slot_;  // Bullet body, compound, parts, version: written only by PhysicsWorld
    Vector3 force_{0.f}, torque_{0.f}, impulse_{0.f}, torqueImpulse_{0.f};
    bool hasMoveTarget_ = false, hasRotateTarget_ = false, movedKinematic_ = false;
    bool kinematicAsleep_ = false;
    Vector3 moveTarget_{0.f};
    Quaternion rotateTarget_{1.f, 0.f, 0.f, 0.f};
    Vector3 stepStartVelocity_{0.f};
    // Settings last handed to Bullet.
    float appliedMass_ = -1.f, appliedDrag_ = -1.f, appliedAngularDrag_ = -1.f, appliedDt_ = 0.f;
    int appliedConstraints_ = -1;
    bool appliedKinematic_ = false;
    Vector3 appliedGravityValue_{0.f};
};

}  // namespace engine
