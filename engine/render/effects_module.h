#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"

namespace engine {

class ParticleSystem;
class ParticleEmitter;
class TrailRenderer;

// Advances the enabled particle systems, emitters and trails after LateUpdate in scaled time.
class EffectsModule : public RuntimeModule {
public:
    int order() const override { return 30; }
    void Advance(float dt) override;

    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    void Add(ParticleEmitter* p);
    void Remove(ParticleEmitter* p);
    void Add(TrailRenderer* t);
    void Remove(TrailRenderer* t);

private:
    std::vector<Ref<ParticleSystem>> systems_;
    std::vector<Ref<ParticleEmitter>> emitters_;
    std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine
