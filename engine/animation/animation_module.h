#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"

namespace engine {

class Animator;
class Animation;

// Advances enabled animators, then clip players, after LateUpdate in scaled time.
class AnimationModule : public RuntimeModule {
public:
    int order() const override { return 20; }
    void Advance(float dt) override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> players_;
};

}  // namespace engine
