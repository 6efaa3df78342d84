#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;
class AnimatorStateInfo;

// Game code attached to an animator state by name in the controller. One instance per state per animator.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static bool Register(const std::string& name, Factory factory);
    // Null for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
};

}  // namespace engine

// One line in a behaviour's source file makes it known to controllers by its class name.
#define ENGINE_REGISTER_STATE_BEHAVIOUR(T)                                                                   \
    static const bool ENGINE_STATE_BEHAVIOUR_CONCAT(kStateBehaviour_, __LINE__) =                            \
        ::engine::StateMachineBehaviour::Register(#T, [] { return std::unique_ptr<::engine::StateMachineBehaviour>(new T()); })
#define ENGINE_STATE_BEHAVIOUR_CONCAT_INNER(a, b) a##b
#define ENGINE_STATE_BEHAVIOUR_CONCAT(a, b) ENGINE_STATE_BEHAVIOUR_CONCAT_INNER(a, b)
