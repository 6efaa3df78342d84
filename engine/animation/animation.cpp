/*
 * Plays named clips on an object by keeping one state per clip. The play, fade and stop calls only
 * change a state's time, weight and enabled flag; Advance then steps the enabled states, fires
 * their events, blends them layer by layer and writes the pose. After that it halts the clips that
 * ended and lets the queue start the next. States are made on demand and are not removed while the
 * component lives, so pointers to them stay good.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_module.h"
#include "engine/animation/pose_blend.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/services/content_file.h"

namespace engine {

void Animation::Reflect(Reflection<Animation>& r) {
    r.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}
ENGINE_REGISTER_COMPONENT(Animation);

namespace {

WrapMode Effective(WrapMode mode) { return mode == WrapMode::Default ? WrapMode::Once : mode; }

// A state's time runs on unwrapped and is folded into the clip only here. With length 2 and time
// 2.5, Loop samples at 0.5, PingPong at 1.5 and the other modes at 2.
float SampleTime(const AnimationState& s) {
    float len = s.length();
    switch (Effective(s.wrapMode)) {
        case WrapMode::Loop: return Mathf::Repeat(s.time, len);
        case WrapMode::PingPong: return Mathf::PingPong(s.time, len);
        default: return Mathf::Clamp(s.time, 0.f, len);
    }
}

}  // namespace

void Animation::OnComponentEnable() {
    Runtime::Current().Module<AnimationModule>().Add(this);
    if (playAutomatically && clip) Play();
}

void Animation::OnComponentDisable() { Runtime::Current().Module<AnimationModule>().Remove(this); }

void Animation::EnsureStates() {
    // Compares clips by pointer, so repeated calls add nothing twice and a clip assigned later
    // still gets its state.
    auto add = [&](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        for (auto& s : states_)
            if (s->clip_ == c) return;
        AddClip(c, c->name);
    };
    add(clip);
    for (auto& c : clips) add(c);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name) {
    if (!newClip) return;
    // A name already taken keeps its first clip, and the new one is ignored without a warning.
    for (auto& s : states_)
        if (s->name() == name) return;
    // The component's wrapMode is read once, when the state is made; changing it later leaves
    // existing states as they are.
    WrapMode mode = newClip->wrapMode != WrapMode::Default ? newClip->wrapMode : wrapMode;
    states_.push_back(std::make_unique<AnimationState>(name, std::move(newClip), mode));
}

int Animation::GetClipCount() {
    EnsureStates();
    return static_cast<int>(states_.size());
}

AnimationState* Animation::operator[](const std::string& name) {
    EnsureStates();
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Named(const std::string& name, const char* caller) {
    AnimationState* s = (*this)[name];
    // The insert succeeds only for a name not yet in the set, so a wrong name used every frame is
    // logged once.
    if (!s && warned_.insert(name).second)
        Debug::LogWarning(std::string(caller) + ": " + gameObject()->name + " has no clip named '" + name + "'", this);
    return s;
}

void Animation::Start(AnimationState& s) {
    if (s.enabled) return;
    s.enabled = true;
    s.fresh_ = true;
    // Under Once, a backward clip at time 0 would count as ended on its first step, so it starts
    // from the end.
    if (s.speed < 0.f && s.time <= 0.f) s.time = s.length();
}

void Animation::Halt(AnimationState& s) {
    s.enabled = false;
    s.time = 0.f;
    s.weight = 0.f;
    s.fadeSpeed_ = 0.f;
    s.fresh_ = true;
}

bool Animation::Play() {
    if (!clip) {
        Debug::LogWarning("Animation.Play: " + gameObject()->name + " has no default clip", this);
        return false;
    }
    EnsureStates();
    for (auto& s : states_)
        if (s->clip_ == clip) return Play(s->name());
    return false;
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = Named(name, "Animation.Play");
    if (!target) return false;
    for (auto& s : states_)
        if (s.get() != target && s->layer == target->layer && s->enabled) Halt(*s);
    Start(*target);
    target->weight = 1.f;
    // Cancels a fade in progress, which would otherwise go on moving the weight.
    target->fadeSpeed_ = 0.f;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    if (fadeLength <= 0.f) {
        Play(name);
        return;
    }
    AnimationState* target = Named(name, "Animation.CrossFade");
    if (!target) return;
    for (auto& s : states_)
        if (s.get() != target && s->layer == target->layer && s->enabled) {
            s->fadeTarget_ = 0.f;
            // Weight change per second: a 0.25 s fade gives 4, so a weight of 1 reaches 0 in 0.25
            // s and a weight of 0.5 in half that time.
            s->fadeSpeed_ = 1.f / fadeLength;
        }
    // A clip that is already playing fades in from its present weight, so its share of the pose
    // does not jump.
    if (!target->enabled) target->weight = 0.f;
    Start(*target);
    target->fadeTarget_ = 1.f;
    target->fadeSpeed_ = 1.f / fadeLength;
}

void Animation::PlayQueued(const std::string& name) {
    if (!Named(name, "Animation.PlayQueued")) return;
    queue_.push_back(name);
    StartQueued();
}

// Only the front entry is considered: while its layer is busy, later entries wait too, even those
// for idle layers. Each Play makes its layer busy, so two entries for one layer never start
// together.
void Animation::StartQueued() {
    while (!queue_.empty()) {
        AnimationState* next = (*this)[queue_.front()];
        for (auto& s : states_)
            if (s->enabled && s->layer == next->layer) return;
        queue_.pop_front();
        Halt(*next);
        Play(next->name());
    }
}

void Animation::Stop() {
    queue_.clear();
    for (auto& s : states_) Halt(*s);
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = Named(name, "Animation.Stop")) Halt(*s);
}

void Animation::Rewind() {
    for (auto& s : states_) s->time = 0.f, s->fresh_ = true;
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = Named(name, "Animation.Rewind")) s->time = 0.f, s->fresh_ = true;
}

bool Animation::IsPlaying(const std::string& name) {
    AnimationState* s = (*this)[name];
    return s && s->enabled;
}

bool Animation::isPlaying() {
    for (auto& s : states_)
        if (s->enabled) return true;
    return false;
}

bool Animation::StepState(AnimationState& s, float dt, bool& ended) {
    float from = s.time;
    bool fresh = s.fresh_;
    // Cleared before the events fire, so a handler that stops or rewinds this clip can set it
    // again.
    s.fresh_ = false;
    s.time += dt * s.speed;
    if (s.fadeSpeed_ > 0.f) {
        s.weight = Mathf::MoveTowards(s.weight, s.fadeTarget_, s.fadeSpeed_ * dt);
        if (s.weight == s.fadeTarget_) s.fadeSpeed_ = 0.f;
        ended = s.fadeTarget_ == 0.f && s.weight == 0.f;
    }
    WrapMode mode = Effective(s.wrapMode);
    // Loop, PingPong and ClampForever do not end by time, only by a fade to 0 or a stop.
    if (mode == WrapMode::Once) ended |= s.speed >= 0.f ? s.time >= s.length() : s.time <= 0.f;
    // Events fire only while a clip plays forwards.
    if (s.speed <= 0.f || mode == WrapMode::PingPong) return true;
    // An event handler may destroy this component. The reference then turns null, and the false
    // result tells Advance to leave without touching a member.
    Ref<Animation> self(this);
    FireAnimationEvents(*gameObject(), s.clip_->events, from, s.time, s.length(), mode == WrapMode::Loop, fresh);
    return static_cast<bool>(self);
}

void Animation::Apply() {
    std::set<int> layers;
    for (auto& s : states_)
        if (s->enabled) layers.insert(s->layer);
    PoseBlend pose(*this, warned_);
    for (int layer : layers) {  // lowest first
        for (auto& s : states_)
            if (s->enabled && s->layer == layer) pose.Add(*s->clip_, SampleTime(*s), s->weight);
        pose.EndLayer(1.f);
    }
    pose.Write();
}

void Animation::Advance(float deltaTime) {
    EnsureStates();
    Ref<Animation> self(this);
    std::vector<AnimationState*> ended;
    // Goes by index because an event handler may add a clip and make the vector reallocate; the
    // states themselves are on the heap and do not move.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        if (!s.enabled) continue;
        bool done = false;
        if (!StepState(s, deltaTime, done)) return;
        if (done) ended.push_back(&s);
    }
    // The pose is written before ended clips are halted, since Apply skips disabled states. A Once
    // clip of length 1 that steps from 0.95 to 1.05 thus still shows its last pose, sampled at 1.
    // The queue comes last, when the layer is free.
    Apply();
    for (AnimationState* s : ended) Halt(*s);
    StartQueued();
}

}  // namespace engine
