/*
 * Switches the limb's collider on or off; Enable looks the collider up at each call and is also
 * registered by name.
 */
#include "game/weapons/attack_limb.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void AttackLimb::Reflect(engine::Reflection<AttackLimb>& r) {
    r.Field("type", &AttackLimb::type).Method("Enable", &AttackLimb::Enable);
}

void AttackLimb::Enable(bool enable) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enable);
}

ENGINE_REGISTER_COMPONENT(AttackLimb);

}  // namespace game
