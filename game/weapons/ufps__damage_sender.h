#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Deals damage along a short ray ahead of it: the message goes up through the parents of what the ray hit.
class UFPS_DamageSender : public engine::Behaviour {
public:
    engine::LayerMask mask;
    float maxDistance = 2.1f;
    std::string methodName = "Damage";
    std::shared_ptr<engine::AudioClip> hitSound;

    static void Reflect(engine::Reflection<UFPS_DamageSender>& r);

    void SendDamage(float damage);
};

}  // namespace game
