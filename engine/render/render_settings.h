#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide drawing settings: fog, ambient light, the sun and the sky. One set per runtime.
struct RenderSettings {
    bool fog = false;
    Color fogColor = Color(0.74f, 0.84f, 0.93f, 1.f);  // the default horizon's, so fog matches the sky
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    Color ambientLight = Color(0.42f, 0.45f, 0.5f, 1.f);  // sky light, so faces turned from the sun still read
    float ambientIntensity = 1.f;
    Ref<Light> sun;
    std::shared_ptr<Material> skybox;
    // A sky camera's background: overhead colour fading to the horizon's (the fog's colour while fog is on).
    Color skyColor = Color(0.36f, 0.6f, 0.93f, 1.f);
    Color skyHorizonColor = Color(0.74f, 0.84f, 0.93f, 1.f);

    static void Reflect(Reflection<RenderSettings>& r);
    // The current runtime's settings (defaults in every new runtime).
    static RenderSettings& Current();
};

}  // namespace engine
