#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"

namespace game {

// A short fire effect that switches itself off a second after it is told "OnEnabled".
class fireParticleFX : public engine::Behaviour {
public:
    engine::RoutineHandle disableObject;

    static void Reflect(engine::Reflection<fireParticleFX>& r);

    // Only as a message: enabling the component does not start the switch-off.
    void OnEnabled();

private:
    engine::Routine disableFX();
};

}  // namespace game
