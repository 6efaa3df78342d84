#pragma once
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"

namespace engine {

// One clip inside an Animation player, with its own time, speed, weight and layer.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip, WrapMode wrapMode);

    float time = 0.f;   // seconds; not wrapped
    float speed = 1.f;  // negative plays backwards
    float weight = 0.f;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Once;
    bool enabled = false;  // playing

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_->length; }
    float normalizedTime() const { return time / clip_->length; }
    void SetNormalizedTime(float value) { time = value * clip_->length; }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float fadeTarget_ = 1.f;
    float fadeSpeed_ = 0.f;  // weight per second; 0 when not fading
    bool fresh_ = true;      // events at the very start still due
};

}  // namespace engine
