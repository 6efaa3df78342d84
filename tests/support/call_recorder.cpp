/*
 * Holds the one log and the one pending label that all recorders share, and registers the class
 * and a static reset with the engine.
 */
#include "tests/support/call_recorder.h"

#include "engine/core/runtime.h"

namespace testsupport {

void CallRecorder::Reflect(engine::Reflection<CallRecorder>& r) {
    r.Field("label", &CallRecorder::label)
        .Field("recordFrames", &CallRecorder::recordFrames)
        .Method("Ping", &CallRecorder::Ping)
        .Method("Take", &CallRecorder::Take);
}

std::string& CallRecorder::NextLabel() {
    static std::string label;
    return label;
}

std::vector<std::string>& CallRecorder::Log() {
    static std::vector<std::string> log;
    return log;
}

// Matches at position 0 only: "a:" finds "a:Awake" but not "ba:Awake".
std::vector<std::string> CallRecorder::Only(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : Log())
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
}

ENGINE_REGISTER_COMPONENT(CallRecorder);
// Clears the log but not NextLabel, which empties when a recorder is constructed.
const bool kResetLog = engine::Runtime::RegisterStaticReset([] { CallRecorder::Log().clear(); });

}  // namespace testsupport
