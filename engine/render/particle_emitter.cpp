/*
 * Simulates a simple particle emitter. Each Advance first ages and moves the live particles and
 * removes expired ones, then emits new ones, either continuously or as a single burst. Both ways
 * end in Emit(int), which also serves direct calls.
 */
#include "engine/render/particle_emitter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/math/random.h"
#include "engine/render/render_world.h"

namespace engine {

void ParticleEmitter::Reflect(Reflection<ParticleEmitter>& r) {
    r.Field("emit", &ParticleEmitter::emit_)
        .Field("minSize", &ParticleEmitter::minSize)
        .Field("maxSize", &ParticleEmitter::maxSize)
        .Field("minEnergy", &ParticleEmitter::minEnergy)
        .Field("maxEnergy", &ParticleEmitter::maxEnergy)
        .Field("minEmission", &ParticleEmitter::minEmission)
        .Field("maxEmission", &ParticleEmitter::maxEmission)
        .Field("worldVelocity", &ParticleEmitter::worldVelocity)
        .Field("localVelocity", &ParticleEmitter::localVelocity)
        .Field("rndVelocity", &ParticleEmitter::rndVelocity)
        .Field("oneShot", &ParticleEmitter::oneShot)
        .Field("color", &ParticleEmitter::color);
}
ENGINE_REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::OnComponentEnable() { RenderWorld::Current().Of<ParticleEmitter>().Add(this); }
void ParticleEmitter::OnComponentDisable() { RenderWorld::Current().Of<ParticleEmitter>().Remove(this); }

void ParticleEmitter::SetEmit(bool value) {
    emit_ = value;
    // Setting the switch re-arms the one-shot burst, even if emission was already on.
    burstDone_ = false;
}

void ParticleEmitter::Emit() { Emit(static_cast<int>(std::lround(Random::Range(minEmission, maxEmission)))); }

void ParticleEmitter::Emit(int count) {
    Vector3 origin = transform()->position();
    // The local part turns with the object, the world part does not. Both are fixed at birth, so
    // later turns leave flying particles alone.
    Vector3 base = worldVelocity + transform()->TransformDirection(localVelocity);
    for (int i = 0; i < count; ++i) {
        Vector3 jitter = Random::insideUnitSphere() * rndVelocity;
        particles_.push_back({origin, base + jitter, color, Random::Range(minSize, maxSize), 0.f,
                              Random::Range(minEnergy, maxEnergy)});
    }
}

void ParticleEmitter::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Switching emission off still lets the particles already out live to their end.
    if (!emit_) return;
    if (oneShot) {
        if (!burstDone_) Emit();
        burstDone_ = true;
        return;
    }
    // The rate is drawn anew each frame and fractions carry over: at 50 a second, a 0.25 s frame
    // owes 12.5, so 12 go out now and 13 in the next such frame.
    pending_ += Random::Range(minEmission, maxEmission) * dt;
    int whole = static_cast<int>(std::floor(pending_));
    pending_ -= whole;
    Emit(whole);
}

}  // namespace engine
