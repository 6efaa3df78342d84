/*
 * Runs an animator controller: each layer is a state machine whose current state, and next state
 * while fading, adds its clip to a blended pose. Advance drives a step: Bind matches the run data
 * to the assigned controller, StepLayer moves time, calls events and behaviours and starts
 * transitions, then WritePose writes the result and the IK callbacks follow. layers_ and slots_
 * are indexed like the controller's layers, values_ like its parameters. Callbacks may swap the
 * controller or destroy the animator, so the stepping methods return false once that happens and
 * their callers stop without touching members.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/animation/animation_module.h"
#include "engine/animation/pose_blend.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

void Animator::Reflect(Reflection<Animator>& r) {
    r.Field("runtimeAnimatorController", &Animator::runtimeAnimatorController).Field("speed", &Animator::speed);
}
ENGINE_REGISTER_COMPONENT(Animator);

int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and builds
    // Bytes are read as unsigned so that characters above 127 hash alike whether char is signed or
    // not. The product wraps at 32 bits, which is well defined for uint32_t but not for int.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::OnComponentEnable() { Runtime::Current().Module<AnimationModule>().Add(this); }
void Animator::OnComponentDisable() { Runtime::Current().Module<AnimationModule>().Remove(this); }

// insert reports true just for a new key, so later messages under the same key are dropped. Bind
// does not clear warned_, so this holds across controller swaps too.
void Animator::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) Debug::LogWarning(message, this);
}

// Returns at once when the assigned controller is already bound; otherwise rebuilds all run data
// from it. Parameters, layer weights and state times go back to the controller's defaults on a
// rebuild.
bool Animator::Bind() {
    if (runtimeAnimatorController == bound_) return bound_ != nullptr;
    // Without this a faulty controller would be validated and logged again on every call.
    if (runtimeAnimatorController && runtimeAnimatorController == rejected_) return false;
    // A behaviour may swap the controller from its own callback; it lives until the next step.
    for (auto& layer : slots_) retired_.push_back(std::move(layer));
    slots_.clear();
    values_.clear();
    layers_.clear();
    // Cleared before validation, so a controller refused below leaves no run data of the previous
    // one in use.
    bound_ = nullptr;
    if (!runtimeAnimatorController) return false;
    try {
        runtimeAnimatorController->Validate();  // controllers built in code skip the loader's checks
    } catch (const std::runtime_error& e) {
        Debug::LogError("animator controller " + runtimeAnimatorController->name + ": " + e.what(), this);
        rejected_ = runtimeAnimatorController;
        return false;
    }
    bound_ = runtimeAnimatorController;
    // Values of all parameter types are stored as float, a bool or trigger as 1 or 0, in the
    // controller's order, so an index from FindParameter fits values_ too.
    for (const AnimatorParameter& p : bound_->parameters) values_.push_back(p.defaultValue);
    for (const AnimatorLayer& layer : bound_->layers) {
        LayerRun run;
        // The default state is just recorded here. Its OnStateEnter waits for the first StepLayer,
        // which lets Play or CrossFade pick another start state before then.
        run.current.state = layer.defaultState;
        run.weight = layer.defaultWeight;
        layers_.push_back(run);
        auto& perState = slots_.emplace_back(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            // Behaviours are created per animator, so two animators sharing a controller do not
            // share behaviour instances. An unknown name is warned about and left out.
            for (const std::string& name : state.behaviours) {
                if (auto b = StateMachineBehaviour::Create(name)) perState[s].behaviours.push_back(std::move(b));
                else WarnOnce("behaviour " + name, "animator " + bound_->name + ": no state behaviour named '" + name + "'");
            }
            perState[s].events = state.events;
            if (state.motion) perState[s].events.insert(perState[s].events.end(), state.motion->events.begin(),
                                                        state.motion->events.end());
            // FireAnimationEvents goes through the list in order, so state and clip events must be
            // merged by time. The stable sort keeps a state's own event ahead of a clip event at
            // the same time.
            std::stable_sort(perState[s].events.begin(), perState[s].events.end(),
                             [](auto& a, auto& b) { return a.time < b.time; });
        }
    }
    return true;
}

// Gives the parameter's index, or -1 after a warning, on which setters do nothing and getters
// return 0 or false. triggerReadsAsBool lets GetBool read a trigger, while SetBool still refuses
// one.
int Animator::Parameter(const std::string& name, AnimatorParameterType type, bool triggerReadsAsBool) {
    if (!Bind()) {
        WarnOnce("", gameObject()->name + ": the animator has no controller; parameter '" + name + "' ignored");
        return -1;
    }
    int p = bound_->FindParameter(name);
    if (p < 0) {
        WarnOnce(name, "animator " + bound_->name + ": no parameter named '" + name + "'");
        return -1;
    }
    AnimatorParameterType actual = bound_->parameters[p].type;
    bool fits = actual == type || (triggerReadsAsBool && actual == AnimatorParameterType::Trigger);
    if (!fits) {
        WarnOnce(name, "animator " + bound_->name + ": parameter '" + name + "' is of another type");
        return -1;
    }
    return p;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int p = Parameter(name, AnimatorParameterType::Float); p >= 0) values_[p] = value;
}
float Animator::GetFloat(const std::string& name) {
    int p = Parameter(name, AnimatorParameterType::Float);
    return p >= 0 ? values_[p] : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int p = Parameter(name, AnimatorParameterType::Int); p >= 0) values_[p] = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) {
    int p = Parameter(name, AnimatorParameterType::Int);
    return p >= 0 ? static_cast<int>(values_[p]) : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int p = Parameter(name, AnimatorParameterType::Bool); p >= 0) values_[p] = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) {
    int p = Parameter(name, AnimatorParameterType::Bool, true);
    return p >= 0 && values_[p] != 0.f;
}
void Animator::SetTrigger(const std::string& name) {
    // Stays set until ResetTrigger or until a transition that has it among its conditions is
    // taken, which may be many steps later.
    if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[p] = 1.f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[p] = 0.f;
}

const AnimatorState& Animator::StateOf(int layer, const StateRun& run) const {
    return bound_->layers[layer].states[run.state];
}

// The normalized time is not wrapped: 3 seconds into a 2 second state gives 1.5, so the whole part
// counts finished loops.
AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
    const AnimatorState& s = StateOf(layer, run);
    return AnimatorStateInfo(s.name, bound_->layers[layer].name + "." + s.name, static_cast<float>(run.time / s.Length()),
                             s.Length(), s.speed, s.loop);
}

bool Animator::ValidLayer(int layer, const char* caller) {
    if (!Bind()) {
        WarnOnce("", gameObject()->name + ": the animator has no controller");
        return false;
    }
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    // The key holds the caller and the index, so each query function warns once for each bad
    // layer.
    WarnOnce(std::string(caller) + std::to_string(layer),
             std::string(caller) + ": animator " + bound_->name + " has no layer " + std::to_string(layer));
    return false;
}

// A layer of -1 searches all layers and takes the first match. A state matches by its bare name or
// with its layer in front, as in "Base.Run" for state Run on layer Base. The out values are
// written just on success.
bool Animator::Resolve(const std::string& state, int layer, int& outLayer, int& outState, const char* caller) {
    if (layer != -1 && !ValidLayer(layer, caller)) return false;
    if (!Bind()) return false;
    for (int l = 0; l < static_cast<int>(bound_->layers.size()); ++l) {
        if (layer != -1 && l != layer) continue;
        const AnimatorLayer& info = bound_->layers[l];
        for (int s = 0; s < static_cast<int>(info.states.size()); ++s)
            if (state == info.states[s].name || state == info.name + "." + info.states[s].name) {
                outLayer = l, outState = s;
                return true;
            }
    }
    WarnOnce("state " + state, std::string(caller) + ": animator " + bound_->name + " has no state '" + state + "'");
    return false;
}

// self is tested first because members may not be read once the animator is gone. Comparing
// runtimeAnimatorController as well catches a swap that Bind has not yet picked up.
bool Animator::Unchanged(const Ref<Animator>& self, const AnimatorController* controller) const {
    return self && bound_.get() == controller && runtimeAnimatorController.get() == controller;
}

bool Animator::Enter(int layer, const StateRun& run) {
    Ref<Animator> self(this);
    const AnimatorController* controller = bound_.get();
    // Taken before the callbacks, so all behaviours of the state get the same info even if one of
    // them changes the layer.
    AnimatorStateInfo info = Info(layer, run);
    for (auto& b : slots_[layer][run.state].behaviours) {
        b->OnStateEnter(*this, info, layer);
        if (!Unchanged(self, controller)) return false;
    }
    return true;
}

bool Animator::Exit(int layer, const StateRun& run) {
    Ref<Animator> self(this);
    const AnimatorController* controller = bound_.get();
    AnimatorStateInfo info = Info(layer, run);
    for (auto& b : slots_[layer][run.state].behaviours) {
        b->OnStateExit(*this, info, layer);
        if (!Unchanged(self, controller)) return false;
    }
    return true;
}

// Moves one state's time, calls the events passed, then OnStateUpdate. A negative speed moves time
// back, and no events are called for such a step.
bool Animator::StepState(int layer, StateRun& run, float dt) {
    Ref<Animator> self(this);
    const AnimatorController* controller = bound_.get();
    const AnimatorState& s = StateOf(layer, run);
    double from = run.time;
    bool fresh = run.fresh;
    // Time and fresh are stored before the events run, so a callback that asks for the state info
    // sees the new time, and a Play from a callback is not overwritten afterwards.
    run.time += static_cast<double>(dt) * s.speed;
    run.fresh = false;
    // fresh includes the starting instant, so an event at time 0 is called on the first step of a
    // state that starts at 0.
    FireAnimationEvents(*gameObject(), slots_[layer][run.state].events, from, run.time, s.Length(), s.loop, fresh);
    if (!Unchanged(self, controller)) return false;
    StateRun now = run;  // callbacks may replace the layer's runs
    AnimatorStateInfo info = Info(layer, now);
    for (auto& b : slots_[layer][now.state].behaviours) {
        b->OnStateUpdate(*this, info, layer);
        if (!Unchanged(self, controller)) return false;
    }
    return true;
}

// True when the exit time is reached and all conditions hold; with neither present it is true at
// once. Exit time is in unwrapped state lengths: 0.75 on a 2 second state holds from 1.5 seconds
// onward, in later loops too.
bool Animator::Holds(int layer, const AnimatorTransition& t, const StateRun& run) const {
    if (t.hasExitTime && run.time / StateOf(layer, run).Length() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        // FindParameter gives a negative index for an unknown name, so conditions must name
        // parameters of the bound controller.
        float v = values_[bound_->FindParameter(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0.f; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.f; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions come before the state's own, and the first that holds in list order wins,
// so order in the controller is priority. The result points into the bound controller.
const AnimatorTransition* Animator::PickTransition(int layer) {
    const AnimatorLayer& info = bound_->layers[layer];
    const StateRun& current = layers_[layer].current;
    for (const AnimatorTransition& t : info.anyStateTransitions) {
        // Without this an any-state transition whose condition stays true would restart its own
        // destination again and again.
        if (!t.canTransitionToSelf && info.FindState(t.destination) == current.state) continue;
        if (Holds(layer, t, current)) return &t;
    }
    for (const AnimatorTransition& t : info.states[current.state].transitions) {
        if (!t.canTransitionToSelf && info.FindState(t.destination) == current.state) continue;
        if (Holds(layer, t, current)) return &t;
    }
    return nullptr;
}

bool Animator::BeginTransition(int layer, int state, float duration, double startTime) {
    LayerRun& run = layers_[layer];
    StateRun target{state, startTime, true};
    if (duration <= 0.f) {
        // Copied because run is overwritten before the callbacks, which therefore already see the
        // new state as current. The exits come first, the fading-in state's before the old current
        // one's, and then the enter.
        StateRun old = run.current, oldNext = run.next;
        bool wasFading = run.inTransition;
        run.current = target;
        run.inTransition = false;
        if (wasFading && !Exit(layer, oldNext)) return false;
        return Exit(layer, old) && Enter(layer, target);
    }
    // A fade that is interrupted drops its next state, which gets its exit, and the new fade
    // starts from the same current state with its time at 0.
    if (run.inTransition && !Exit(layer, run.next)) return false;
    LayerRun& again = layers_[layer];
    again.next = target;
    again.inTransition = true;
    again.transitionTime = 0.f;
    again.transitionDuration = duration;
    return Enter(layer, target);
}

// Before a layer's first step its state has not been entered, so it can be replaced without exit
// callbacks; StepLayer then enters the new one.
bool Animator::JumpBeforeStart(int layer, int state, double time) {
    if (layers_[layer].entered) return false;
    layers_[layer].current = StateRun{state, time, true};
    return true;
}

bool Animator::StepLayer(int layer, float dt) {
    if (!layers_[layer].entered) {
        // Set before Enter, so a Play from OnStateEnter goes through BeginTransition and the state
        // just entered gets its exit.
        layers_[layer].entered = true;
        if (!Enter(layer, layers_[layer].current)) return false;
    }
    if (!StepState(layer, layers_[layer].current, dt)) return false;
    // Tested after the current state has stepped, because its callbacks may have started or ended
    // a fade.
    if (layers_[layer].inTransition) {
        if (!StepState(layer, layers_[layer].next, dt)) return false;
        LayerRun& run = layers_[layer];
        run.transitionTime += dt;
        // With a duration of 0.25 and steps of 0.1 the fade ends on the third step. The next state
        // takes over with the time it has already played, and the source exits after the swap.
        if (run.transitionTime >= run.transitionDuration) {
            StateRun source = run.current;
            run.current = run.next;
            run.inTransition = false;
            return Exit(layer, source);
        }
        // The controller's own transitions wait until the fade is over; Play and CrossFade can
        // still interrupt it.
        return true;
    }
    const AnimatorTransition* t = PickTransition(layer);
    if (!t) return true;
    // Uses up the triggers named by the chosen transition and leaves others set. This comes before
    // BeginTransition so that a trigger set again by its callbacks is kept. Layers step in order,
    // so a later layer no longer sees a trigger used here.
    for (const AnimatorCondition& c : t->conditions) {
        int p = bound_->FindParameter(c.parameter);
        if (bound_->parameters[p].type == AnimatorParameterType::Trigger) values_[p] = 0.f;
    }
    return BeginTransition(layer, bound_->layers[layer].FindState(t->destination), t->duration, 0.0);
}

void Animator::Advance(float deltaTime) {
    retired_.clear();
    if (!Bind()) return;
    // Holds the controller for the whole step, since states and transitions are used by reference
    // while callbacks may assign another one.
    std::shared_ptr<AnimatorController> keep = bound_;
    float dt = deltaTime * speed;
    // On false the animator may be gone or its run data out of date, so the pose and IK are
    // skipped for this step.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
        if (!StepLayer(l, dt)) return;
    WritePose();
    Ref<Animator> self(this);
    // IK callbacks run after the pose is written, so they can adjust its result. The layer count
    // is read again on each pass because a callback may bind another controller.
    for (int l = 0; l < static_cast<int>(bound_->layers.size()); ++l) {
        if (!bound_->layers[l].ikPass) continue;
        for (Behaviour* b : gameObject()->GetComponents<Behaviour>()) {
            Ref<Behaviour> receiver(b);
            if (receiver->isActiveAndEnabled()) receiver->OnAnimatorIK(l);
            if (!self || !bound_) return;
        }
    }
}

void Animator::AddMotion(PoseBlend& pose, int layer, const StateRun& run, float weight) const {
    const AnimatorState& s = StateOf(layer, run);
    if (!s.motion) return;
    double length = s.motion->length;
    // floor wraps negative times as well: with length 2, a time of 5 reads 1 and -0.5 reads 1.5.
    // Without looping the clip holds its first or last pose outside its range.
    double time = s.loop ? run.time - std::floor(run.time / length) * length : std::clamp(run.time, 0.0, length);
    pose.Add(*s.motion, static_cast<float>(time), weight);
}

void Animator::WritePose() {
    PoseBlend pose(*this, warned_);
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const LayerRun& run = layers_[l];
        // A fade 0.1 into 0.4 seconds weighs the current state 0.75 and the next 0.25. The divisor
        // is not 0, because BeginTransition cuts over directly for a duration of 0.
        float fade = run.inTransition ? std::min(run.transitionTime / run.transitionDuration, 1.f) : 0.f;
        AddMotion(pose, l, run.current, 1.f - fade);
        if (run.inTransition) AddMotion(pose, l, run.next, fade);
        pose.EndLayer(run.weight);
    }
    pose.Write();
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (!Resolve(state, layer, l, s, "Animator.Play")) return;
    LayerRun& run = layers_[l];
    // A negative time means "from the start, unless already playing": the call is ignored when the
    // state is current and not fading. A time of 0 or more does restart it, with 0.5 on a 2 second
    // state starting at 1 second.
    if (normalizedTime < 0.f && run.current.state == s && !run.inTransition) return;
    double time = normalizedTime < 0.f ? 0.0 : static_cast<double>(normalizedTime) * bound_->layers[l].states[s].Length();
    if (!JumpBeforeStart(l, s, time)) BeginTransition(l, s, 0.f, time);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (!Resolve(state, layer, l, s, "Animator.CrossFade")) return;
    double time = static_cast<double>(normalizedTime) * bound_->layers[l].states[s].Length();
    // A duration of 0 or less makes BeginTransition cut over at once. Before the layer's first
    // step the duration is ignored, as there is no entered state to fade from.
    if (!JumpBeforeStart(l, s, time)) BeginTransition(l, s, seconds, time);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (!Resolve(state, layer, l, s, "Animator.CrossFade")) return;
    // The duration is a fraction of the current state's length, not the destination's: 0.25 while
    // in a 2 second state fades for half a second.
    float seconds = normalizedDuration * StateOf(l, layers_[l].current).Length();
    CrossFadeInFixedTime(state, seconds, l, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    // ValidLayer must come first, as it binds the controller and checks the index that layers_ is
    // then read with. Outside a fade the info is a default one.
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo") || !layers_[layer].inTransition) return {};
    return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) { return ValidLayer(layer, "IsInTransition") && layers_[layer].inTransition; }

int Animator::layerCount() { return Bind() ? static_cast<int>(layers_.size()) : 0; }

std::string Animator::GetLayerName(int layer) {
    return ValidLayer(layer, "GetLayerName") ? bound_->layers[layer].name : std::string();
}

// A missing name gives -1 without a warning, so this can be used to test whether a layer exists.
int Animator::GetLayerIndex(const std::string& name) {
    if (!Bind()) return -1;
    for (size_t l = 0; l < bound_->layers.size(); ++l)
        if (bound_->layers[l].name == name) return static_cast<int>(l);
    return -1;
}

float Animator::GetLayerWeight(int layer) { return ValidLayer(layer, "GetLayerWeight") ? layers_[layer].weight : 0.f; }

void Animator::SetLayerWeight(int layer, float weight) {
    // Stored as given, with no clamping, and used from the next WritePose on. Binding another
    // controller puts the default weight back.
    if (ValidLayer(layer, "SetLayerWeight")) layers_[layer].weight = weight;
}

}  // namespace engine
