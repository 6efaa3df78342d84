#pragma once
#include <memory>

class btTypedConstraint;
struct btJointFeedback;

namespace engine {

class Rigidbody;

namespace physics_detail {

// What the physics world keeps for one joint; written only by PhysicsWorld.
struct JointSlot {
    std::unique_ptr<btTypedConstraint> constraint;  // null until both bodies are in the world
    std::unique_ptr<btJointFeedback> feedback;
    Rigidbody* body = nullptr;
    Rigidbody* connected = nullptr;  // null: held to the world
    bool registered = false;
    bool broken = false;
    bool reported = false;  // a missing body was logged once
};

}  // namespace physics_detail
}  // namespace engine
