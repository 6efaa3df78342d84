/*
 * Keeps the lists of enabled animators and clip players and steps them once per Advance, animators
 * first. Entries are Refs, tested before use, so an object destroyed during the pass is skipped.
 */
#include "engine/animation/animation_module.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"

namespace engine {

void AnimationModule::Add(Animator* animator) { animators_.emplace_back(animator); }
void AnimationModule::Remove(Animator* animator) { std::erase(animators_, Ref<Animator>(animator)); }
void AnimationModule::Add(Animation* animation) { players_.emplace_back(animation); }
void AnimationModule::Remove(Animation* animation) { std::erase(players_, Ref<Animation>(animation)); }

void AnimationModule::Advance(float dt) {
    // Copies: callbacks may enable or disable animators while these run.
    std::vector<Ref<Animator>> animators = animators_;
    for (auto& a : animators)
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
    // Copied after the animators have run, so a player added by one of their callbacks still
    // advances in this step.
    std::vector<Ref<Animation>> players = players_;
    for (auto& p : players)
        if (p && p->isActiveAndEnabled()) p->Advance(dt);
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    std::erase_if(players_, [](const Ref<Animation>& p) { return !p; });
}

}  // namespace engine
