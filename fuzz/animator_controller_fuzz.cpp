// Feeds the animator controller reader: the input is content/animators/Input.json, loaded by name. A controller
// that reads runs on an animator: every parameter is set, every state played and faded to, frames advance.
#include <cstdint>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"
#include "fuzz/support/fuzz_probe.h"

namespace {

// The names come from the loaded controller itself, so whatever strings the input holds go back
// through the setters.
void SetEveryParameter(engine::Animator& animator, const engine::AnimatorController& controller) {
    for (const engine::AnimatorParameter& p : controller.parameters) {
        switch (p.type) {
            // Moves the value off its default, so 0 becomes 1.5.
            case engine::AnimatorParameterType::Float: animator.SetFloat(p.name, p.defaultValue + 1.5f); break;
            case engine::AnimatorParameterType::Int: animator.SetInteger(p.name, 2); break;
            // Flips the default: 0 sets true, while 1 sets false.
            case engine::AnimatorParameterType::Bool: animator.SetBool(p.name, p.defaultValue == 0.f); break;
            case engine::AnimatorParameterType::Trigger: animator.SetTrigger(p.name); break;
        }
    }
}

void VisitEveryState(engine::Runtime& rt, engine::Animator& animator, const engine::AnimatorController& controller) {
    for (int layer = 0; layer < animator.layerCount(); ++layer) {
        // The answers are dropped, as the calls only have to run without crashing.
        animator.GetCurrentAnimatorStateInfo(layer);
        animator.GetNextAnimatorStateInfo(layer);
        animator.IsInTransition(layer);
        animator.SetLayerWeight(layer, 0.5f);
    }
    for (const engine::AnimatorLayer& layer : controller.layers)
        for (const engine::AnimatorState& state : layer.states) {
            animator.Play(state.name);
            rt.RunFrames(1);
            // Play takes the bare state name and CrossFade the name behind its layer, such as
            // "Base.Run", so both spellings are looked up. The frame in between updates the
            // animator before the fade is asked for.
            animator.CrossFade(layer.name + "." + state.name, 0.25f);
            rt.RunFrames(1);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("animators/Input.json", data, size);

    fuzz::QuietRuntime quiet;
    auto controller = engine::Assets::Load<engine::AnimatorController>("Input");
    // Input that is refused is an ordinary outcome, so it returns 0 just as a full run does.
    if (!controller) return 0;
    engine::GameObject* go = engine::GameObject::Create("Animated");
    go->AddComponent<fuzz::FuzzProbe>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    // These frames run before the parameters are changed and three more after, so the controller
    // is updated under both sets of values before its states are played by name.
    quiet.runtime().RunFrames(2);
    SetEveryParameter(*animator, *controller);
    quiet.runtime().RunFrames(3);
    VisitEveryState(quiet.runtime(), *animator, *controller);
    return 0;
}
