#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

enum class eAttackLimb : int32_t { Hand_L, Hand_R, Foot_L, Foot_R };

// A hand or foot of a melee fighter; its collider is switched on only while a punch or kick runs.
class AttackLimb : public engine::Behaviour {
public:
    eAttackLimb type = eAttackLimb::Hand_L;

    static void Reflect(engine::Reflection<AttackLimb>& r);

    eAttackLimb Type() const { return type; }
    // Nothing when the limb's object has no collider.
    void Enable(bool enable);
};

}  // namespace game
