#include "engine/render/light.h"

#include "engine/core/reflection.h"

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

}  // namespace engine
