/*
 * Passes advert and service requests to the host activity by method name. The ShowAD forms pack
 * their arguments into a list for Call, which registers the expected answer, makes the host call
 * and logs a refusal. ShowVideo also parks the reward with KVRewardManager, whose callback pays it
 * out later.
 */
#include "game/publisher/kvad_manager.h"

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/host_activity.h"
#include "engine/services/player_prefs.h"
#include "game/publisher/kv_reward_manager.h"

namespace game {

namespace {
// What the failure line adds after the method, by the number of arguments.
constexpr std::array<const char*, 4> kFormSuffix = {
    "()没有实现",
    "(String GameObjectName)没有实现",
    "(String GameObjectName,String Method)没有实现",
    "(String GameObjectName,String Method,String CallbackValue)没有实现",
};

// The only answers the game takes from the host: the video reward on its manager, and the service queries'
// answers on whichever object asked.
bool IsGameAnswer(const std::string& object, const std::string& method) {
    // The reward callback is accepted for the manager's object alone; the three query answers are
    // accepted for any object name.
    if (method == KVRewardManager::kAnswer) return object == KVRewardManager::kObjectName;
    return method == "setPolicy" || method == "setMoreGame" || method == "setEmail";
}

void Call(const std::string& ADName, const std::vector<std::string>& args) {
    // Registered before the call, so the answer is already accepted however soon the host sends
    // it. Other pairs still reach the host, but no answer is registered for them.
    if (args.size() >= 2 && IsGameAnswer(args[0], args[1])) engine::HostActivity::AcceptAnswers(args[0], args[1]);
    // The argument count is the index into kFormSuffix, so a list may hold at most three entries.
    if (!engine::HostActivity::Call(ADName, args)) engine::Debug::Log("接口：" + ADName + kFormSuffix[args.size()]);
}
}  // namespace

void KVADManager::ShowAD(const std::string& ADName) { Call(ADName, {}); }

void KVADManager::ShowAD(const std::string& ADName, const std::string& GameObjectName) {
    Call(ADName, {GameObjectName});
}

void KVADManager::ShowAD(const std::string& ADName, const std::string& GameObjectName, const std::string& Method) {
    Call(ADName, {GameObjectName, Method});
}

void KVADManager::ShowAD(const std::string& ADName, const std::string& GameObjectName, const std::string& Method,
                         const std::string& CallbackValue) {
    Call(ADName, {GameObjectName, Method, CallbackValue});
}

void KVADManager::ShowOV() {
    ShowOPPO();
    ShowVIVO();
}

void KVADManager::ShowOV(const std::string& Key, int clickNum) {
    engine::PlayerPrefs::SetInt(Key, engine::PlayerPrefs::GetInt(Key, 0) + 1);
    // With clickNum 2 the first two calls store 1 and 2 and return; the third reaches 3, resets
    // the count to 0 and shows the pair. With clickNum 0 every call shows it.
    if (engine::PlayerPrefs::GetInt(Key, 0) <= clickNum) return;
    engine::PlayerPrefs::SetInt(Key, 0);
    ShowOV();
}

void KVADManager::ShowVideo(std::function<void()> action, engine::Object* owner) {
    // The reward goes into the slot before the host is asked, because the answer pays out whatever
    // is there.
    KVRewardManager::rewardAction() =
        KVRewardManager::RewardAction{std::move(action), engine::Ref<engine::Object>(owner)};
    KVRewardManager* manager = KVRewardManager::instance();
    if (!manager) {
        manager = engine::GameObject::Create()->AddComponent<KVRewardManager>();
        // Reset gives the new object the name that is sent to the host below.
        manager->Reset();
    }
    // The empty value still counts as an argument, so this uses the three-argument host form.
    ShowAD("ShowVideo", manager->gameObject()->name, KVRewardManager::kAnswer, "");
}

}  // namespace game
