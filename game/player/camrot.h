#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Turns its object slowly about its own up axis.
class camrot : public engine::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 4.f;

    float vSliderValue = 0.f;  // kept for the scenes that set it; it does not change the turn

    static void Reflect(engine::Reflection<camrot>& r);

    void Update() override;
};

}  // namespace game
