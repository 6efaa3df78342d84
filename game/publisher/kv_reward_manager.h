#pragma once
#include <functional>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// Receives the host's answer to a rewarded video and grants the one reward waiting. Lives on the object
// "KV_RewardManager", which the host is told to answer to, and stays across scene loads.
class KVRewardManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "KV_RewardManager";
    static constexpr const char* kAnswer = "RewardCallBack";

    // What a watched video grants. With an owner it is granted only while the owner lives.
    struct RewardAction {
        std::function<void()> run;
        engine::Ref<engine::Object> owner;
    };

    // The surviving instance; null before the first one is made.
    static KVRewardManager* instance();
    // The reward waiting for the host's answer; empty when none waits. At most one waits.
    static std::optional<RewardAction>& rewardAction();

    // The host's answer: the waiting reward is taken and the slot cleared before it runs, so a reward that asks
    // for the next video keeps that one waiting.
    void RewardCallBack();
    // Names the object so the host's answer finds it and puts it at the origin.
    void Reset();

    static void Reflect(engine::Reflection<KVRewardManager>& r);

protected:
    void Awake() override;
};

}  // namespace game
