#include "engine/services/host_desktop.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/host_activity.h"

namespace engine {

namespace {
std::string Describe(const HostCall& call) {
    std::string text = call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", \"" : "\"") + call.args[i] + "\"";
    return text + ")";
}

bool IsQuery(const std::string& method) { return method.rfind("Set", 0) == 0; }
}  // namespace

double HostDesktop::ConfiguredVideoSeconds() {
    const char* text = std::getenv("VS_HOST_VIDEO_SECONDS");
    if (!text || !*text) return kVideoSeconds;
    char* end = nullptr;
    errno = 0;
    double seconds = std::strtod(text, &end);
    if (errno || *end || !std::isfinite(seconds) || seconds < 0) {
        Debug::LogWarning(std::string("VS_HOST_VIDEO_SECONDS: expected seconds (a number from 0 up), got '") + text +
                          "'; videos end after " + std::to_string(kVideoSeconds) + " s");
        return kVideoSeconds;
    }
    return seconds;
}

// Videos and queries name the object and the method to answer to; without them the host has no such method.
bool HostDesktop::Call(const HostCall& call) {
    bool answers = call.method == "ShowVideo" || IsQuery(call.method);
    if (answers && call.args.size() != 3) {
        Debug::Log("Host (desktop): no method " + Describe(call));
        return false;
    }
    Debug::Log("Host (desktop): " + Describe(call));
    if (call.method == "ShowVideo")
        playing_.push_back({Time::realtimeSinceStartup() + videoSeconds, {call.args[0], call.args[1], call.args[2]}});
    else if (answers)
        HostActivity::Answer({call.args[0], call.args[1], "-1"});
    return true;
}

void HostDesktop::Update() {
    const double now = Time::realtimeSinceStartup();
    std::erase_if(playing_, [now](const Playing& video) {
        if (video.endsAt > now) return false;
        HostActivity::Answer(video.answer);
        return true;
    });
}

}  // namespace engine
