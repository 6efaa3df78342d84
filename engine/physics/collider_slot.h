#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"

class btCollisionObject;

namespace engine {

class Behaviour;
class Collider;
class Rigidbody;

namespace physics_detail {

struct Shape;
struct TransformWatch;

// The behaviours of one object that contact and trigger calls go to. Components are only ever appended,
// so the id of the newest one tells whether the list is still whole; removed ones test false.
struct Receivers {
    int newestComponentId = 0;
    std::vector<Ref<Behaviour>> list;
};

// What the physics world keeps for one collider; written only by PhysicsWorld.
struct ColliderSlot {
    std::unique_ptr<Shape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object when not a part of a body's compound
    Rigidbody* body = nullptr;
    TransformWatch* watch = nullptr;
    int index = -1;  // in the world's list of own objects, or the child index in the body's compound
    bool inWorld = false;
    uint64_t version = 0;  // transform version the collider was last placed at
    size_t shapeKey = 0;
    Vector3 scale{1.f};
    Receivers receivers;
    std::vector<Collider*> touching;  // colliders it currently has a contact or trigger pair with
    int ignores = 0;                  // colliders it was told to ignore
};

}  // namespace physics_detail
}  // namespace engine
