#pragma once
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"

namespace game {

// The weapon's and the camera's clips by name. A model without a player or without that clip skips the call,
// so weapons work before their models are animated.
struct WeaponClips {
    static engine::AnimationState* Find(engine::Animation* clips, const std::string& name) {
        return clips ? (*clips)[name] : nullptr;
    }

    static void SetSpeed(engine::Animation* clips, const std::string& name, float speed) {
        if (engine::AnimationState* state = Find(clips, name)) state->speed = speed;
    }

    static void CrossFade(engine::Animation* clips, const std::string& name, float fade) {
        if (Find(clips, name)) clips->CrossFade(name, fade);
    }

    // From its start, at that speed, faded in.
    static void Replay(engine::Animation* clips, const std::string& name, float speed, float fade) {
        engine::AnimationState* state = Find(clips, name);
        if (!state) return;
        clips->Rewind(name);
        state->speed = speed;
        clips->CrossFade(name, fade);
    }

    // 0 for a missing clip.
    static float NormalizedTime(engine::Animation* clips, const std::string& name) {
        engine::AnimationState* state = Find(clips, name);
        return state ? state->normalizedTime() : 0.f;
    }

    static void SetNormalizedTime(engine::Animation* clips, const std::string& name, float value) {
        if (engine::AnimationState* state = Find(clips, name)) state->SetNormalizedTime(value);
    }
};

}  // namespace game
