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
    Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.f);
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1.f);
    float ambientIntensity = 1.f;
    Ref<Light> sun;
    std::shared_ptr<Material> skybox;

    static void Reflect(Reflection<RenderSettings>& r);
    // The current runtime's settings (defaults in every new runtime).
    static RenderSettings& Current();
};

}  // namespace engine
