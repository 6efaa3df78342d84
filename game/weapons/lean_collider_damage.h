#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// The collider that sticks out while the player leans: hits on it hurt the player.
class LeanColliderDamage : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> player;  // the FPSPlayer, found by its class name

    static void Reflect(engine::Reflection<LeanColliderDamage>& r);

    // Passed on truncated to whole points; nothing without a player.
    void ApplyDamage(float damage);

    void Start() override;
};

}  // namespace game
