#pragma once
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of contact; the normal points from the other collider toward this one.
struct ContactPoint {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.f;
};

// What a contact call tells the receiver about the other side of the contact.
class Collision {
public:
    Collision(Collider* other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity, Vector3 impulse);

    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint& GetContact(int index) const { return contacts_.at(index); }
    // Velocity of the other side relative to this one, at the start of the step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    // Total impulse the solver applied to this side during the step.
    Vector3 impulse() const { return impulse_; }

private:
    Collider* collider_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
};

}  // namespace engine
