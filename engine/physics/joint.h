#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"
#include "engine/physics/joint_slot.h"
#include "engine/physics/physics.h"

class btRigidBody;
class btTransform;
class btMatrix3x3;

namespace engine {

class Rigidbody;

// Base of the joints, on Bullet constraints. A joint holds the Rigidbody on its own object to
// connectedBody, or to its place in the world when connectedBody is empty. anchor and axis are in the
// object's own frame; the connected side is taken from where both bodies are when the joint is made (the
// next physics step after it is enabled, and again after either body returns or connectedBody changes).
// Bodies a joint connects do not collide with each other. When, in one step, the joint's force on its
// body goes over breakForce (newtons) or its torque over breakTorque (newton metres), the joint breaks:
// its object gets OnJointBreak(breakForce) and the joint is destroyed.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.f};
    Vector3 axis{1.f, 0.f, 0.f};
    float breakForce = Physics::kInfinity;
    float breakTorque = Physics::kInfinity;

    static void Reflect(Reflection<Joint>& r);
    ~Joint() override;

    // Refuses limits no constraint can hold; a refused joint is reported and left unmade.
    virtual std::string Validate() const { return {}; }

    // Force and torque the joint put on its body in the last step (zero while not made).
    Vector3 currentForce() const;
    Vector3 currentTorque() const;

protected:
    Joint();
    void OnComponentEnable() override;
    void OnComponentDisable() override;

    // The joint's axes in the object's frame, as columns: each joint lines them up with its constraint.
    virtual btMatrix3x3 Axes() const;
    // The constraint between a and b, with the joint frame given in each body's frame.
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const = 0;
    // The frame whose x axis is x and whose z axis is zHint made square to x (any square axis when parallel).
    static btMatrix3x3 AxesFrom(Vector3 x, Vector3 zHint);

private:
    friend class PhysicsWorld;
    physics_detail::JointSlot slot_;  // constraint, feedback, bodies: written only by PhysicsWorld
};

}  // namespace engine
