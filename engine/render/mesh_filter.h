#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/render/mesh.h"

namespace engine {

// The mesh a MeshRenderer draws. Content names a primitive ("Cube", "Sphere", ...); block worlds set their own.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    static void Reflect(Reflection<MeshFilter>& r);

    // This object's own copy, made on first use, so edits reach no other object.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> value);

private:
    bool ownsMesh_ = false;
};

}  // namespace engine
