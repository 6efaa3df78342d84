/*
 * Relays damage that arrives as a message to the FPSPlayer found at Start, under the same message
 * name, with the fraction cut off: 12.9 arrives as 12.
 */
#include "game/weapons/lean_collider_damage.h"

#include "game/core/locator.h"
#include "game/core/messages.h"

namespace game {

void LeanColliderDamage::Reflect(engine::Reflection<LeanColliderDamage>& r) {
    r.Method(messages::kApplyDamage, &LeanColliderDamage::ApplyDamage);
}

void LeanColliderDamage::Start() { player = Locator::GetByTypeName("FPSPlayer"); }

void LeanColliderDamage::ApplyDamage(float damage) {
    if (player) player->SendMessage(messages::kApplyDamage, static_cast<int>(damage));
}

ENGINE_REGISTER_COMPONENT(LeanColliderDamage);

}  // namespace game
