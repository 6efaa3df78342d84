#pragma once
#include <tuple>

#include "engine/core/runtime_module.h"
#include "engine/render/component_list.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEmitter;
class ParticleSystem;
class SkinnedMeshRenderer;
class SpriteRenderer;
class TrailRenderer;

// The runtime's render components by kind, so a frame finds what it draws, and the effects it advances,
// without walking every object. Cameras are listed from creation to destruction (enabled or not, so a camera
// counts from its creation call on); everything else while enabled on an active object.
class RenderWorld : public RuntimeModule {
public:
    static RenderWorld& Current();

    template <class T>
    ComponentList<T>& Of() {
        return std::get<ComponentList<T>>(lists_);
    }

    // Particle systems, emitters and trails, after LateUpdate in scaled time.
    int order() const override { return 30; }
    void Advance(float dt) override;

private:
    std::tuple<ComponentList<Camera>, ComponentList<Light>, ComponentList<MeshRenderer>,
               ComponentList<SkinnedMeshRenderer>, ComponentList<SpriteRenderer>, ComponentList<LineRenderer>,
               ComponentList<TrailRenderer>, ComponentList<ParticleSystem>, ComponentList<ParticleEmitter>>
        lists_;
};

}  // namespace engine
