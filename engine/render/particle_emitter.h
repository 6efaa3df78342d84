#pragma once
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/render/particle.h"

namespace engine {

// The older emitter: while emit() is on it emits minEmission..maxEmission particles a second, or, when oneShot,
// one burst of that many. Emit() fires one burst at any time.
class ParticleEmitter : public Behaviour {
public:
    float minSize = 0.1f, maxSize = 0.1f;
    float minEnergy = 3.f, maxEnergy = 3.f;  // lifetime, seconds
    float minEmission = 50.f, maxEmission = 50.f;
    Vector3 worldVelocity{0.f};
    Vector3 localVelocity{0.f};
    Vector3 rndVelocity{0.f};
    bool oneShot = false;
    Color color = Color::white();  // of every particle it emits

    static void Reflect(Reflection<ParticleEmitter>& r);

    bool emit() const { return emit_; }
    void SetEmit(bool value);
    void Emit();
    void Emit(int count);
    void ClearParticles() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles; write them back changed to move or tint them (any whose age has reached its lifetime
    // goes on the next advance).
    const std::vector<Particle>& particles() const { return particles_; }
    void SetParticles(std::vector<Particle> value) { particles_ = std::move(value); }

    // Emits, moves and ages particles (the render world calls this each frame).
    void Advance(float deltaTime);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    std::vector<Particle> particles_;
    bool emit_ = true;
    bool burstDone_ = false;
    float pending_ = 0.f;
};

}  // namespace engine
