#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {

class GameObject;

// A call by method name at a time (seconds) into a clip or state, with an optional argument.
struct AnimationEvent {
    float time = 0.f;
    std::string functionName;
    Value argument;
};

// {"time": s, "function": "Name", "argument": 3 | 0.5 | "text" | true | [x, y, z]}; throws std::runtime_error.
AnimationEvent ParseAnimationEvent(const nlohmann::json& j);

// Throws std::runtime_error naming the first event whose time lies outside 0..length.
void ValidateAnimationEvents(const std::vector<AnimationEvent>& events, float length);

// Calls the events whose time falls in (from, to] of play time (or [from, to] when includeFrom), on every
// component of target that has the method; a looping clip calls them once per cycle passed, in time order
// (at most 64 cycles' worth in one call). Non-finite times call nothing.
void FireAnimationEvents(GameObject& target, const std::vector<AnimationEvent>& events, double from, double to,
                         float length, bool loop, bool includeFrom);

}  // namespace engine
