#pragma once
#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {

// One live particle of a ParticleSystem or ParticleEmitter, in world space.
struct Particle {
    Vector3 position{0.f};
    Vector3 velocity{0.f};
    Color color = Color::white();
    float size = 1.f;
    float age = 0.f;
    float lifetime = 1.f;
};

}  // namespace engine
