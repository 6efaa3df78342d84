#pragma once
#include <string>
#include <vector>

#include "engine/services/host_backend.h"

namespace engine {

// A host for tests: takes every call and records it; the test answers for the host.
class HostScripted : public HostBackend {
public:
    std::vector<HostCall> calls;

    bool Call(const HostCall& call) override;
    // Queues the answer like the real host would, for the end of the frame.
    void Answer(const std::string& object, const std::string& method, const std::string& value = "");
};

}  // namespace engine
