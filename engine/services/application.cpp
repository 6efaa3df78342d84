#include "engine/services/application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/files.h"
#include "engine/services/preference_store.h"

namespace engine {

namespace {
struct ApplicationState : RuntimeModule {
    Application::UrlOpener opener;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

ApplicationState& State() { return Runtime::Current().Module<ApplicationState>(); }

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Detached so that a browser the opener stays attached to never holds up the frame.
bool OpenWithDesktop(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::fork() == 0) {
            ::execvp(argv[0], const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool HasScheme(const std::string& url, const std::string& scheme) {
    if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
}  // namespace

std::string Application::persistentDataPath() {
    std::string dir = Runtime::Current().options().dataDir;
    if (dir.empty()) dir = Env("VS_DATA_DIR");
    if (dir.empty() && !Env("XDG_DATA_HOME").empty()) dir = Env("XDG_DATA_HOME") + "/voxel-shooter";
    if (dir.empty()) dir = (Env("HOME").empty() ? std::string(".") : Env("HOME")) + "/.local/share/voxel-shooter";
    Files::MakeFolders(dir);
    return dir;
}

std::string Application::dataPath() {
    std::string dir = Runtime::Current().options().contentDir;
    if (dir.empty()) dir = Env("VS_CONTENT");
    return dir.empty() ? VS_CONTENT_DIR : dir;
}

void Application::Quit() { Runtime::Current().Quit(); }

void Application::NotifyPaused(bool paused) { Runtime::Current().SetPaused(paused); }

bool Application::IsOpenableURL(const std::string& url) {
    bool known = (HasScheme(url, "http") || HasScheme(url, "https")) ? url.find("://") != std::string::npos
                                                                      : HasScheme(url, "mailto");
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    return known && plain;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        Debug::LogWarning("OpenURL: refused '" + url + "' (only http, https and mailto links are opened)");
        return false;
    }
    ApplicationState& state = State();
    return state.opener ? state.opener(url) : OpenWithDesktop(url);
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

}  // namespace engine
