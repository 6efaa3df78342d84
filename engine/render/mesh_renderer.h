#pragma once
#include "engine/core/reflection.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws the object's MeshFilter mesh with its materials.
class MeshRenderer : public Renderer {
public:
    static void Reflect(Reflection<MeshRenderer>& r) { r.Base<Renderer>(); }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
