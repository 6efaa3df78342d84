/*
 * Puts a transform, which must not be null, into a neutral pose; a parent's scale still applies.
 */
#include "game/publisher/kv_kuo_zhan.h"

#include "engine/core/transform.h"

namespace game {

engine::Transform* KV_KuoZhan::Zero(engine::Transform* transform) {
    transform->SetPosition(engine::Vector3(0.f));
    transform->SetEulerAngles(engine::Vector3(0.f));
    transform->SetLocalScale(engine::Vector3(1.f));
    return transform;
}

}  // namespace game
