/*
 * Finds the current runtime's render world and advances its effects in a fixed order: particle
 * systems, then emitters, then trails.
 */
#include "engine/render/render_world.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {
template <class T>
void AdvanceAll(const ComponentList<T>& list, float dt) {
    std::vector<Ref<T>> copy(list.begin(), list.end());  // an advance may end another component's life
    // Each entry is tested just before its turn, because an earlier advance may have destroyed or
    // disabled it.
    for (auto& item : copy)
        if (item && item->isActiveAndEnabled()) item->Advance(dt);
}
}  // namespace

RenderWorld& RenderWorld::Current() { return Runtime::Current().Module<RenderWorld>(); }

void RenderWorld::Advance(float dt) {
    AdvanceAll(Of<ParticleSystem>(), dt);
    AdvanceAll(Of<ParticleEmitter>(), dt);
    AdvanceAll(Of<TrailRenderer>(), dt);
}

}  // namespace engine
