/*
 * Keeps three lists of effects and steps the active ones by dt, dropping entries whose object is
 * gone after each pass.
 */
#include "engine/render/effects_module.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {
template <class T>
void AdvanceAll(std::vector<Ref<T>>& list, float dt) {
    std::vector<Ref<T>> copy = list;  // advancing may destroy objects (trails that fade away)
    // An item added to this list during the pass waits for the next one. The Ref is tested right
    // before use, since an earlier item may have destroyed its object.
    for (auto& item : copy)
        if (item && item->isActiveAndEnabled()) item->Advance(dt);
    std::erase_if(list, [](const Ref<T>& item) { return !item; });
}
}  // namespace

void EffectsModule::Add(ParticleSystem* p) { systems_.emplace_back(p); }
void EffectsModule::Remove(ParticleSystem* p) { std::erase(systems_, Ref<ParticleSystem>(p)); }
void EffectsModule::Add(ParticleEmitter* p) { emitters_.emplace_back(p); }
void EffectsModule::Remove(ParticleEmitter* p) { std::erase(emitters_, Ref<ParticleEmitter>(p)); }
void EffectsModule::Add(TrailRenderer* t) { trails_.emplace_back(t); }
void EffectsModule::Remove(TrailRenderer* t) { std::erase(trails_, Ref<TrailRenderer>(t)); }

void EffectsModule::Advance(float dt) {
    // An emitter or trail added while systems advance can be stepped in this same call, because
    // its list is copied later.
    AdvanceAll(systems_, dt);
    AdvanceAll(emitters_, dt);
    AdvanceAll(trails_, dt);
}

}  // namespace engine
