#pragma once
#include "engine/services/host_backend.h"

namespace engine {

// No host at all, like a build that runs outside the phone's activity: every call fails.
class HostNone : public HostBackend {
public:
    bool Call(const HostCall&) override { return false; }
};

}  // namespace engine
