#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_event.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.f;  // the float, int or bool (0/1) start value
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
};

struct AnimatorTransition {
    std::string destination;  // a state name on the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;   // normalized time of the source state
    float duration = 0.f;   // seconds of cross fade
    bool canTransitionToSelf = true;
};

// A state plays its motion (a clip: curves and events) when it has one; the clip then gives its length.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;
    float length = 1.f;  // seconds at speed 1, for a state without a motion
    float speed = 1.f;
    bool loop = true;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationEvent> events;  // the state's own, besides its clip's; in any order
    std::vector<std::string> behaviours;  // registered state behaviour names

    float Length() const;  // the motion's length, or length
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.f;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    int FindState(const std::string& name) const;
};

// The state machines an Animator runs: parameters and layers of states with transitions.
// Loaded from <content>/animators/<Name>.json or built in code.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(const std::string& name) const;
    // Checks destinations, condition parameters and modes, and that every number is finite and in range
    // (motions included); throws std::runtime_error naming the place.
    void Validate() const;

    // Throws std::runtime_error with the JSON path of the fault.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& name);
    // Null with an error logged (file and path) when missing or malformed.
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path, const std::string& name);
};

}  // namespace engine
