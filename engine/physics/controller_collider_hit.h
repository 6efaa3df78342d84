/*
 * Carries the data of one controller contact as plain values plus two pointers, filled once by the
 * constructor and then only read through the accessors.
 */
#pragma once
#include "engine/math/types.h"

namespace engine {

// Pointers to these types are all the class needs, so declarations are enough here; the calls into
// Collider live in the .cpp, which includes its definition.
class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a character controller touched while moving.
class ControllerColliderHit {
public:
    ControllerColliderHit(CharacterController* controller, Collider* collider, Vector3 point, Vector3 normal,
                          Vector3 moveDirection, float moveLength)
        : controller_(controller), collider_(collider), point_(point), normal_(normal),
          moveDirection_(moveDirection), moveLength_(moveLength) {}

    CharacterController* controller() const { return controller_; }
    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    Vector3 point() const { return point_; }
    Vector3 normal() const { return normal_; }
    Vector3 moveDirection() const { return moveDirection_; }
    float moveLength() const { return moveLength_; }

private:
    // Not owned: the hit deletes neither pointer.
    CharacterController* controller_;
    Collider* collider_;
    Vector3 point_, normal_, moveDirection_;
    float moveLength_;
};

}  // namespace engine
