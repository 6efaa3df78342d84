#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/assets.h"

namespace engine {

void SkinnedMeshRenderer::Reflect(Reflection<SkinnedMeshRenderer>& r) {
    r.Base<Renderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}
ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer);

}  // namespace engine
