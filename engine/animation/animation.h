#pragma once
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_state.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

// The older clip player: named clips with their own time, speed, layer and wrap mode, curves that move the
// object, its children and reflected float fields, and cross fades per layer. Advances after LateUpdate.
class Animation : public Behaviour {
public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // for clips that leave theirs at default

    static void Reflect(Reflection<Animation>& r);

    // Null for an unknown name.
    AnimationState* operator[](const std::string& name);
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    int GetClipCount();

    // Stops the other clips on its layer; a clip already playing keeps its time. A stopped clip with a
    // negative speed starts from its end. False (with a warning) for an unknown name.
    bool Play();
    bool Play(const std::string& name);
    // Fades the clip in and the others on its layer out (then stops them); clips on other layers go on.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    // Starts the clip from its beginning once nothing plays on its layer.
    void PlayQueued(const std::string& name);
    // Stopping rewinds.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    bool IsPlaying(const std::string& name);
    bool isPlaying();

    // Moves playing clips on by deltaTime and writes their curves (the animation module calls this each frame).
    void Advance(float deltaTime);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    void EnsureStates();
    AnimationState* Named(const std::string& name, const char* caller);
    void Start(AnimationState& state);
    void Halt(AnimationState& state);
    void Apply();
    bool StepState(AnimationState& state, float deltaTime, bool& ended);
    void StartQueued();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::deque<std::string> queue_;
    std::set<std::string> warned_;
};

}  // namespace engine
