/*
 * Stores the scene's drawing settings in a runtime module and lists their fields for reflection
 * under the names content uses.
 */
#include "engine/render/render_settings.h"

#include "engine/core/assets.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
struct RenderSettingsModule : RuntimeModule {
    RenderSettings settings;
};
}  // namespace

void RenderSettings::Reflect(Reflection<RenderSettings>& r) {
    r.Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogDensity", &RenderSettings::fogDensity)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("ambientLight", &RenderSettings::ambientLight)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("sun", &RenderSettings::sun)
        .Field("skybox", &RenderSettings::skybox)
        .Field("skyColor", &RenderSettings::skyColor)
        .Field("skyHorizonColor", &RenderSettings::skyHorizonColor);
}

// The reference points into the current runtime's module, so changes through it take effect for
// every later caller in that runtime. Fetch it again after switching runtimes instead of keeping
// it.
RenderSettings& RenderSettings::Current() { return Runtime::Current().Module<RenderSettingsModule>().settings; }

}  // namespace engine
