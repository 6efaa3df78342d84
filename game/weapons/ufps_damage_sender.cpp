/*
 * On a trigger contact it sends its damage with no check of tag or layer, then destroys its own
 * object whether or not anything handled the message.
 */
#include "game/weapons/ufps_damage_sender.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void UFPSDamageSender::Reflect(engine::Reflection<UFPSDamageSender>& r) {
    r.Field("damage", &UFPSDamageSender::damage).Field("methodName", &UFPSDamageSender::methodName);
}

void UFPSDamageSender::OnTriggerEnter(engine::Collider* other) {
    other->SendMessageUpwards(methodName, damage);
    Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(UFPSDamageSender);

}  // namespace game
