/*
 * Polls the particle system each frame and destroys the whole object once it is no longer alive;
 * without one the object stays.
 */
#include "game/weapons/impact_vfx.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace game {

void ImpactVFX::Reflect(engine::Reflection<ImpactVFX>& r) { r.Field("ps", &ImpactVFX::ps); }

void ImpactVFX::Start() { ps = GetComponent<engine::ParticleSystem>(); }

void ImpactVFX::Update() {
    if (ps && !ps->IsAlive()) Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(ImpactVFX);

}  // namespace game
