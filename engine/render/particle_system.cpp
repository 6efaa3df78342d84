/*
 * Simulates a particle system with a play state, a clock and a cap on live particles. Advance
 * moves and expires existing particles even when stopped, and only then, if playing, works out how
 * many new ones are due and passes that number to Emit. New particles therefore start at age 0 and
 * first move on the following advance. Play, Stop and Clear go through one helper that applies
 * them to this system alone or to the hierarchy.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/render/render_world.h"

namespace engine {

// Frame times add up with rounding error; a rate of 10 over ten 0.1 s frames still owes exactly 10 particles.
constexpr float kSlack = 1e-4f;

void ParticleSystem::Reflect(Reflection<ParticleSystem>& r) {
    r.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("maxParticles", &ParticleSystem::maxParticles);
}
ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::OnComponentEnable() {
    RenderWorld::Current().Of<ParticleSystem>().Add(this);
    // Only this system is started; others start through their own enabling.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnComponentDisable() { RenderWorld::Current().Of<ParticleSystem>().Remove(this); }

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Playing again while already playing does not restart the clock; Stop has to come first.
        // Live particles are kept either way.
        if (p.playing_) return;
        p.playing_ = true;
        p.time_ = 0.f;
        p.pending_ = 0.f;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return playing_ || !particles_.empty();
    for (const ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        if (p->playing_ || !p->particles_.empty()) return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    // Negative values are raised to 0 before the cast, which would otherwise turn them into huge
    // counts. 50 particles with size 20 and maxParticles 10 leave 10.
    size_t count = std::min({particles.size(), static_cast<size_t>(std::max(size, 0)),
                             static_cast<size_t>(std::max(maxParticles, 0))});
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform()->position(), velocity = transform()->forward() * startSpeed;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        particles_.push_back({origin, velocity, startColor, startSize, 0.f, startLifetime});
}

void ParticleSystem::Advance(float dt) {
    Vector3 gravity(0.f, -9.81f * gravityModifier, 0.f);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity acts within the same frame: from rest with
        // modifier 1 and dt 0.1, the speed becomes -0.981 and the particle drops 0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // A system that does not loop emits only for the part of the frame inside its duration: at
    // time 4.95 of 5, a 0.1 s frame counts as 0.05.
    float emitting = loop ? dt : std::min(dt, std::max(duration - time_, 0.f));
    time_ += dt;
    pending_ += emissionRate * emitting;
    int whole = static_cast<int>(std::floor(pending_ + kSlack));
    // Slack may leave this slightly below zero, so a particle released early is not owed again.
    // Particles the cap then refuses are not carried over.
    pending_ -= whole;
    Emit(whole);
    if (time_ + kSlack >= duration) {
        // The overshoot carries into the next loop, 5.02 of 5 becoming 0.02. The lower bound
        // matters when slack ends the loop just before its duration.
        if (loop) time_ = std::max(0.f, time_ - duration);
        else playing_ = false;
    }
}

}  // namespace engine
