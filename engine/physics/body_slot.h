#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider_slot.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace engine {
class Joint;
}

namespace engine::physics_detail {

// What the physics world keeps for one rigidbody; written only by PhysicsWorld.
struct BodySlot {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  // a body without colliders still moves
    std::vector<Collider*> parts;                   // compound children, in child order
    std::vector<Collider*> riders;                  // colliders with their own object that move with it
    std::vector<Joint*> joints;                     // made joints on either side
    TransformWatch* watch = nullptr;
    int depth = 0;  // ancestors when added: the world writes parents back before their descendants
    uint64_t version = 0;
    Receivers receivers;
};

}  // namespace engine::physics_detail
