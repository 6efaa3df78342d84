#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/render/particle.h"

namespace engine {

// Emits particles along the object's forward at emissionRate per second for duration seconds (or forever
// when looping). Stop ends emission; particles already out live on. Headless it is a plain simulation.
class ParticleSystem : public Behaviour {
public:
    float duration = 5.f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    float gravityModifier = 0.f;
    float emissionRate = 10.f;
    int maxParticles = 1000;

    static void Reflect(Reflection<ParticleSystem>& r);

    // withChildren also reaches the particle systems of descendant objects.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Still emitting or with particles out.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies the live particles into out (resized to fit) and returns how many there are; change them and hand
    // them back with SetParticles to move or tint them.
    int GetParticles(std::vector<Particle>& out) const;
    // The first size of particles become the live ones, up to maxParticles; any whose age has reached its
    // lifetime goes on the next advance.
    void SetParticles(const std::vector<Particle>& particles, int size);
    float time() const { return time_; }

    // Emits, moves and ages particles (the render world calls this each frame).
    void Advance(float deltaTime);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.f;
    float pending_ = 0.f;  // fractional particles owed by the rate
};

}  // namespace engine
