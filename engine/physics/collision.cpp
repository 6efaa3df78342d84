/*
 * Answers questions about the other side of a contact by asking its collider, so rigidbody,
 * gameObject and transform are looked up at call time and need a live, non-null collider.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

Collision::Collision(Collider* other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity, Vector3 impulse)
    : collider_(other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity), impulse_(impulse) {}
Rigidbody* Collision::rigidbody() const { return collider_->attachedRigidbody(); }
GameObject* Collision::gameObject() const { return collider_->gameObject(); }
Transform* Collision::transform() const { return collider_->transform(); }

}  // namespace engine
