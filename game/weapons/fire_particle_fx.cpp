/*
 * Waits a fixed second after OnEnabled and then deactivates the whole game object, not just this
 * component.
 */
#include "game/weapons/fire_particle_fx.h"

#include "engine/core/game_object.h"

namespace game {

namespace {
constexpr float kBurnSeconds = 1.f;
}

void fireParticleFX::Reflect(engine::Reflection<fireParticleFX>& r) {
    r.Method("OnEnabled", &fireParticleFX::OnEnabled);
}

// The handle is kept so that the pending switch-off can be referred to later.
void fireParticleFX::OnEnabled() { disableObject = StartRoutine("disableFX", disableFX()); }

engine::Routine fireParticleFX::disableFX() {
    co_await engine::WaitForSeconds{kBurnSeconds};
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(fireParticleFX);

}  // namespace game
