#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Pulses the currency icon with its "CubesAmount" clip.
class CurrencyScaleAnimation : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<CurrencyScaleAnimation>&) {}

    void Awake() override;
};

}  // namespace game
