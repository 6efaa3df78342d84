/*
 * Casts a ray from its own transform when SendDamage is called, and passes the caller's damage to
 * what was hit. The method is registered by name beside the fields, so it can also be reached
 * through reflection.
 */
#include "game/weapons/ufps__damage_sender.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace game {

void UFPS_DamageSender::Reflect(engine::Reflection<UFPS_DamageSender>& r) {
    r.Field("mask", &UFPS_DamageSender::mask).Field("maxDistance", &UFPS_DamageSender::maxDistance)
        .Field("methodName", &UFPS_DamageSender::methodName).Field("hitSound", &UFPS_DamageSender::hitSound)
        .Method("SendDamage", &UFPS_DamageSender::SendDamage);
}

void UFPS_DamageSender::SendDamage(float damage) {
    engine::RaycastHit hit;
    // A miss within maxDistance, or on layers outside the mask, ends here: no message and no
    // sound.
    if (!engine::Physics::Raycast(transform()->position(), transform()->forward(), hit, maxDistance, mask)) return;
    hit.gameObject()->SendMessageUpwards(methodName, damage);
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(hitSound);
}

ENGINE_REGISTER_COMPONENT(UFPS_DamageSender);

}  // namespace game
