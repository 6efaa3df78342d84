#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/host_backend.h"

namespace engine {

// The bridge to the host activity (adverts, videos, publisher services). Calls go out by method name and
// return when the host has taken them. Answers wait in a queue and are sent as messages at the end of the
// frame, never inside the call that asked; only the (object, method) pairs the game accepts get through.
// The host is the desktop stand-in unless another one is installed.
class HostActivity {
public:
    // True when the host took the call; false when it has no such method or there is no host.
    static bool Call(const std::string& method, const std::vector<std::string>& args = {});

    // From now on answers with this method to the object of this name are delivered.
    static void AcceptAnswers(const std::string& object, const std::string& method);
    // Queues an answer of the host for the end of the frame.
    static void Answer(HostAnswer answer);

    // The host this runtime talks to from now on.
    template <class B, class... A>
    static B& Install(A&&... args) {
        auto backend = std::make_unique<B>(std::forward<A>(args)...);
        B& installed = *backend;
        Install(std::move(backend));
        return installed;
    }
    static void Install(std::unique_ptr<HostBackend> backend);
};

}  // namespace engine
