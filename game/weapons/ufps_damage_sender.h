#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// A one-time damage volume: whatever enters gets the message, sent up through its parents, and the sender goes.
class UFPSDamageSender : public engine::Behaviour {
public:
    float damage = 0.f;
    std::string methodName = "Damage";

    static void Reflect(engine::Reflection<UFPSDamageSender>& r);

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
