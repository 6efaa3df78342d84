/*
 * Records calls in order and accepts each one; answers go through HostActivity's queue, so its
 * accepted pairs still apply.
 */
#include "engine/services/host_scripted.h"

#include "engine/services/host_activity.h"

namespace engine {

bool HostScripted::Call(const HostCall& call) {
    calls.push_back(call);
    return true;
}

void HostScripted::Answer(const std::string& object, const std::string& method, const std::string& value) {
    HostActivity::Answer({object, method, value});
}

}  // namespace engine
