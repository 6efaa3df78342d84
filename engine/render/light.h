/*
 * Declares a light as plain public settings, by default a white point light without shadows, plus
 * the hooks that run when it is enabled or disabled.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.f;
    // -1 has every bit set.
    int cullingMask = -1;

    static void Reflect(Reflection<Light>& r);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
