#include "engine/services/host_activity.h"

#include <set>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/host_desktop.h"

namespace engine {

namespace {
// The runtime's host, its answers waiting for the end of the frame and the answers the game accepts.
struct HostState : RuntimeModule {
    std::unique_ptr<HostBackend> backend = std::make_unique<HostDesktop>();
    std::vector<HostAnswer> waiting;
    std::set<std::pair<std::string, std::string>> accepted;

    void EndFrame() override {
        backend->Update();
        // Answers queued while these are delivered (a reward that asks for the next video) wait a frame.
        for (const HostAnswer& answer : std::exchange(waiting, {})) Deliver(answer);
    }

    void Deliver(const HostAnswer& a) {
        const std::string what = "'" + a.method + "' to '" + a.object + "'";
        if (!accepted.contains({a.object, a.method})) {
            Debug::LogWarning("Host answer " + what + " refused: the game expects no such answer");
            return;
        }
        GameObject* receiver = GameObject::Find(a.object);
        if (!receiver) {
            Debug::LogWarning("Host answer " + what + " dropped: no active object of that name");
            return;
        }
        receiver->SendMessage(a.method, a.value);
    }
};

HostState& State() { return Runtime::Current().Module<HostState>(); }
}  // namespace

bool HostActivity::Call(const std::string& method, const std::vector<std::string>& args) {
    return State().backend->Call({method, args});
}

void HostActivity::AcceptAnswers(const std::string& object, const std::string& method) {
    State().accepted.insert({object, method});
}

void HostActivity::Answer(HostAnswer answer) { State().waiting.push_back(std::move(answer)); }

void HostActivity::Install(std::unique_ptr<HostBackend> backend) { State().backend = std::move(backend); }

}  // namespace engine
