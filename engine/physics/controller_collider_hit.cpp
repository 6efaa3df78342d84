/*
 * Resolves the body, object and transform of a controller hit through the touched collider on each
 * call, so that collider must still exist.
 */
#include "engine/physics/controller_collider_hit.h"

#include "engine/physics/collider.h"

namespace engine {

Rigidbody* ControllerColliderHit::rigidbody() const { return collider_->attachedRigidbody(); }
GameObject* ControllerColliderHit::gameObject() const { return collider_->gameObject(); }
Transform* ControllerColliderHit::transform() const { return collider_->transform(); }

}  // namespace engine
