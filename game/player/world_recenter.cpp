/*
 * Moves the scene back around the origin when this object strays too far. Start optionally frees
 * the object from its template root; LateUpdate measures the distance and subtracts one shared
 * offset from top-level objects and particles, so their relative positions hold.
 */
#include "game/player/world_recenter.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/render/particle_emitter.h"

namespace game {

namespace {
constexpr int kOverlayLayer = 14;
}

void WorldRecenter::Reflect(engine::Reflection<WorldRecenter>& r) {
    r.Field("threshold", &WorldRecenter::threshold)
        .Field("refreshTerrain", &WorldRecenter::refreshTerrain)
        .Field("removeRoot", &WorldRecenter::removeRoot);
}

void WorldRecenter::Start() {
    engine::Transform* root = transform()->parent();
    if (!removeRoot || !root) return;
    // Detached first, since destroying the root would take its children, this object included,
    // with it.
    root->DetachChildren();
    engine::Object::Destroy(root->gameObject());
}

void WorldRecenter::LateUpdate() {
    // Held as a copy: the loop moves this object too, and the later objects still need the old
    // offset.
    const engine::Vector3 shift = transform()->position();
    if (engine::VectorMath::Magnitude(shift) <= threshold || engine::Time::timeScale() <= 0.f) return;
    worldRecenterTime = engine::Time::time();
    for (engine::GameObject* go : engine::Runtime::Current().AllGameObjects()) {
        engine::Transform* t = go->transform();
        // Children follow their parent, so moving them as well would shift them twice.
        if (t->parent() || go->layer == kOverlayLayer) continue;
        // With the player at x 800 and a crate at 810, they end at 0 and 10.
        t->SetPosition(t->position() - shift);
    }
    // Live particles are in world space, so they shift with the world.
    for (engine::ParticleEmitter* emitter : engine::Object::FindObjectsOfType<engine::ParticleEmitter>()) {
        std::vector<engine::Particle> particles = emitter->particles();
        for (engine::Particle& p : particles) p.position -= shift;
        emitter->SetParticles(std::move(particles));
    }
}

ENGINE_REGISTER_COMPONENT(WorldRecenter);

}  // namespace game
