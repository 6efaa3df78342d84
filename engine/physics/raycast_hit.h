#pragma once
#include "engine/math/types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a ray or shape cast. The object and transform are the collider's own.
struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
