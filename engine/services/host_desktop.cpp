#include "engine/services/host_desktop.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/services/host_activity.h"

namespace engine {

// The stand-in for the video in a window: the player answers for the host. Lives across scene loads until
// the player chooses.
class HostVideoOverlay : public Behaviour {
public:
    static constexpr float kWidth = 360.f, kHeight = 160.f, kTop = 20.f;
    HostAnswer answer;

    static void Reflect(Reflection<HostVideoOverlay>&) {}

    // At the top of the screen, clear of the buttons of the panel that asked for the video.
    void OnGUI() override {
        const float left = (Screen::width() - kWidth) / 2.f, top = kTop;
        GUI::SetDepth(-1000);  // above the game's own drawing
        GUI::Box(Rect(left, top, kWidth, kHeight), "Rewarded video");
        if (GUI::Button(Rect(left + 30.f, top + 80.f, 130.f, 50.f), "Reward")) Close(true);
        else if (GUI::Button(Rect(left + 200.f, top + 80.f, 130.f, 50.f), "Skip")) Close(false);
    }

private:
    void Close(bool rewarded) {
        if (rewarded) HostActivity::Answer(answer);
        Object::Destroy(gameObject());
    }
};
ENGINE_REGISTER_COMPONENT(HostVideoOverlay);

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
        Show({call.args[0], call.args[1], call.args[2]});
    else if (answers)
        HostActivity::Answer({call.args[0], call.args[1], "-1"});
    return true;
}

// A later video takes the place of one the player has not answered yet.
void HostDesktop::Show(const HostAnswer& answer) {
    if (!window) {
        playing_.push_back({Time::realtimeSinceStartup() + videoSeconds, answer});
        return;
    }
    if (!overlay_) {
        GameObject* host = GameObject::Create("HostVideoOverlay");
        Object::DontDestroyOnLoad(host);
        overlay_ = Ref<HostVideoOverlay>(host->AddComponent<HostVideoOverlay>());
    }
    overlay_->answer = answer;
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
