#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A one-off impact copy that removes itself once its particles are gone.
class ImpactVFX : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ps;

    static void Reflect(engine::Reflection<ImpactVFX>& r);

    void Start() override;
    void Update() override;
};

}  // namespace game
