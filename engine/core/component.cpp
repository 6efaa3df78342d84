/*
 * Forwards a component's transform, tag and message calls to its GameObject, so all components of
 * one object share the same answers. The owner pointer starts out null and is used unchecked, so
 * these calls need an attached component.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->tag == tag; }

void Component::SendMessage(const std::string& method, const Value& argument) const {
    gameObject_->SendMessage(method, argument);
}
void Component::BroadcastMessage(const std::string& method, const Value& argument) const {
    gameObject_->BroadcastMessage(method, argument);
}
void Component::SendMessageUpwards(const std::string& method, const Value& argument) const {
    gameObject_->SendMessageUpwards(method, argument);
}

}  // namespace engine
