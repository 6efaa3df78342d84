/*
 * Copies a component's settings into the current RenderSettings when it awakes, and puts defaults
 * back when it is destroyed. A module of the runtime remembers the last component to awake.
 */
#include "engine/render/scene_lighting.h"

#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
struct LightingOwner : RuntimeModule {
    const SceneLighting* owner = nullptr;
};
}  // namespace

void SceneLighting::Reflect(Reflection<SceneLighting>& r) { r.Field("settings", &SceneLighting::settings); }
ENGINE_REGISTER_COMPONENT(SceneLighting);

void SceneLighting::OnComponentAwake() {
    RenderSettings::Current() = settings;
    Runtime::Current().Module<LightingOwner>().owner = this;
}

void SceneLighting::OnComponentDestroy() {
    auto& current = Runtime::Current().Module<LightingOwner>();
    // If A awakes and then B, destroying A stops here and B's settings stay.
    if (current.owner != this) return;
    RenderSettings::Current() = RenderSettings{};
    current.owner = nullptr;
}

}  // namespace engine
