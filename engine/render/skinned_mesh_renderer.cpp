/*
 * Adds the skinned mesh fields to the reflected Renderer ones and keeps the component listed in
 * the current RenderWorld from enable to disable. The list is handed a raw this pointer, so Remove
 * has to match Add.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/assets.h"
#include "engine/render/render_world.h"

namespace engine {

void SkinnedMeshRenderer::Reflect(Reflection<SkinnedMeshRenderer>& r) {
    r.Base<Renderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}
ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::OnComponentEnable() { RenderWorld::Current().Of<SkinnedMeshRenderer>().Add(this); }
void SkinnedMeshRenderer::OnComponentDisable() { RenderWorld::Current().Of<SkinnedMeshRenderer>().Remove(this); }

}  // namespace engine
