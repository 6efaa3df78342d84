#pragma once
#include <memory>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// A mesh that follows a bone hierarchy under rootBone.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    static void Reflect(Reflection<SkinnedMeshRenderer>& r);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
