/*
 * Holds the mesh an object shows and copies a shared one on the first request to edit it.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/assets.h"

namespace engine {

void MeshFilter::Reflect(Reflection<MeshFilter>& r) { r.Field("mesh", &MeshFilter::sharedMesh); }
ENGINE_REGISTER_COMPONENT(MeshFilter);

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownsMesh_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        ownsMesh_ = true;
    }
    return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> value) {
    // A mesh set here counts as owned, so mesh() later returns it without copying.
    sharedMesh = std::move(value);
    ownsMesh_ = true;
}

}  // namespace engine
