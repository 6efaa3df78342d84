/*
 * Holds one pending reward and the one manager that pays it out, both in a shared static state.
 * The requester fills the slot, then the host calls RewardCallBack by name, which empties the slot
 * and runs the action. Awake keeps the first manager and destroys later ones.
 */
#include "game/publisher/kv_reward_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/publisher/kv_kuo_zhan.h"

namespace game {

namespace {
struct RewardState {
    engine::Ref<KVRewardManager> instance;
    std::optional<KVRewardManager::RewardAction> pending;
};
RewardState& State() {
    static RewardState state;
    return state;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { State() = {}; });
}  // namespace

KVRewardManager* KVRewardManager::instance() { return State().instance.get(); }

std::optional<KVRewardManager::RewardAction>& KVRewardManager::rewardAction() { return State().pending; }

void KVRewardManager::RewardCallBack() {
    std::optional<RewardAction> action = std::exchange(State().pending, std::nullopt);
    // A repeated answer finds the slot empty and grants nothing; a reward whose owner is gone is
    // dropped, not kept.
    if (!action || action->owner.destroyed() || !action->run) return;
    action->run();
}

void KVRewardManager::Reset() {
    gameObject()->name = kObjectName;
    KV_KuoZhan::Zero(transform());
    engine::Debug::Log("激励管理器已就绪");
}

void KVRewardManager::Reflect(engine::Reflection<KVRewardManager>& r) {
    // Registered under the same constant that is sent to the host, so the two names cannot drift
    // apart.
    r.Method(kAnswer, &KVRewardManager::RewardCallBack);
}

void KVRewardManager::Awake() {
    if (instance()) {
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    State().instance = engine::Ref<KVRewardManager>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

ENGINE_REGISTER_COMPONENT(KVRewardManager);

}  // namespace game
