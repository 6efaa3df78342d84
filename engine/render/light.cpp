/*
 * Exposes a light's settings to reflection by field name, and keeps the light in the current
 * RenderWorld's list while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/core/reflection.h"
#include "engine/render/render_world.h"

namespace engine {

void Light::Reflect(Reflection<Light>& r) {
    r.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("cullingMask", &Light::cullingMask);
}
ENGINE_REGISTER_COMPONENT(Light);

// The list receives a plain pointer, so each Add needs its matching Remove before the light is
// destroyed.
void Light::OnComponentEnable() { RenderWorld::Current().Of<Light>().Add(this); }
void Light::OnComponentDisable() { RenderWorld::Current().Of<Light>().Remove(this); }

}  // namespace engine
