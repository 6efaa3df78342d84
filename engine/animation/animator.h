#pragma once
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class PoseBlend;

// Runs an AnimatorController on its object: parameters, per-layer states and transitions, state behaviours,
// the states' clips (curves and events) and the IK pass. Advances after LateUpdate in scaled time.
class Animator : public Behaviour {
public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.f;

    static void Reflect(Reflection<Animator>& r);
    static int StringToHash(const std::string& name);

    // Parameters. Unknown names (and a missing controller) are ignored with one warning per name.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);  // also reads whether a trigger is latched
    // Latched until a transition that tests it is taken, or until ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // A state by name or "Layer.State"; layer -1 searches every layer. A negative normalizedTime keeps a
    // state that is already playing where it is and starts any other from 0.
    void Play(const std::string& state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Fades over normalizedDuration cycles of the current state.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedTime = 0.f);
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float normalizedTime = 0.f);

    // During a transition the current state is the source and the next one the destination.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);

    int layerCount();
    std::string GetLayerName(int layer);
    int GetLayerIndex(const std::string& name);
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    // Look-at targets set from OnAnimatorIK; the renderer's rig reads them.
    void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    float lookAtWeight() const { return lookAtWeight_; }

    template <class T>
    T* GetBehaviour() {
        Bind();
        for (auto& layer : slots_)
            for (auto& state : layer)
                for (auto& b : state.behaviours)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // One step of every layer, then the IK pass (the animation module calls this each frame).
    void Advance(float deltaTime);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    struct StateRun {
        int state = -1;
        double time = 0;    // seconds into the state, speed applied
        bool fresh = true;  // events at the very start still due
    };
    // What a state needs per animator: its behaviour instances, and its own and its clip's events in time order.
    struct StateSlot {
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
        std::vector<AnimationEvent> events;
    };
    struct LayerRun {
        StateRun current, next;
        bool inTransition = false;
        bool entered = false;
        float transitionTime = 0.f, transitionDuration = 0.f;
        float weight = 1.f;
    };

    bool Bind();
    int Parameter(const std::string& name, AnimatorParameterType type, bool triggerReadsAsBool = false);
    void WarnOnce(const std::string& key, const std::string& message);
    const AnimatorState& StateOf(int layer, const StateRun& run) const;
    AnimatorStateInfo Info(int layer, const StateRun& run) const;
    bool Resolve(const std::string& state, int layer, int& outLayer, int& outState, const char* caller);
    bool ValidLayer(int layer, const char* caller);

    // Each returns false once the animator is gone or its controller changed under a callback.
    bool StepLayer(int layer, float dt);
    bool StepState(int layer, StateRun& run, float dt);
    bool Enter(int layer, const StateRun& run);
    bool Exit(int layer, const StateRun& run);
    // Before a layer's first step there is nothing to leave: the state is simply replaced.
    bool JumpBeforeStart(int layer, int state, double time);
    bool BeginTransition(int layer, int state, float duration, double startTime);
    const AnimatorTransition* PickTransition(int layer);
    bool Holds(int layer, const AnimatorTransition& t, const StateRun& run) const;
    bool Unchanged(const Ref<Animator>& self, const AnimatorController* controller) const;
    // Every layer's clips onto the object: the current state's, cross-faded into the next one's by the
    // transition's progress; each layer covers those below it by its weight.
    void WritePose();
    void AddMotion(PoseBlend& pose, int layer, const StateRun& run, float weight) const;

    std::shared_ptr<AnimatorController> bound_;
    std::shared_ptr<AnimatorController> rejected_;  // failed its checks; not reported again
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    // [layer][state] -> behaviour instances
    std::vector<std::vector<StateSlot>> slots_;  // [layer][state]
    std::vector<std::vector<StateSlot>> retired_;
    std::set<std::string> warned_;
    Vector3 lookAtPosition_{0.f};
    float lookAtWeight_ = 0.f;
};

}  // namespace engine
