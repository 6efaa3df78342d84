/*
 * Answers where data and content live, which platform is reported, and hands links to an external
 * opener program. OpenURL filters the link, then RunOpener starts the program and polls it
 * briefly. The opener's name, the platform and the child processes not yet reaped sit in a module
 * of the current runtime, so they belong to that runtime. Quit and pause are passed straight to
 * it.
 */
#include "engine/services/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/files.h"
#include "engine/services/preference_store.h"

extern char** environ;

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

// Openers still running after OpenURL returned are collected here, so none is left a zombie.
struct ApplicationState : RuntimeModule {
    std::string opener = "xdg-open";
    std::vector<pid_t> running;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;

    ~ApplicationState() override { Collect(); }
    void EndFrame() override { Collect(); }
    void Collect() {
        // With WNOHANG, waitpid gives 0 while the child runs; its pid once reaped, or -1 on an
        // error, takes it off the list. Nothing blocks here, even in the destructor.
        std::erase_if(running, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    }
};

ApplicationState& State() { return Runtime::Current().Module<ApplicationState>(); }

// An unset variable and an empty one look the same to callers, which lets the path lookups test
// just for empty.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string DescribeEnd(int status) {
    if (WIFSIGNALED(status)) return "stopped by signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

// The opener's exit status is the answer. One still running after the wait has shown the link and stays
// attached to what it started (a browser); it counts as opened and is collected later, so the frame is never
// held for long.
bool RunOpener(ApplicationState& state, const std::string& url) {
    const char* argv[] = {state.opener.c_str(), url.c_str(), nullptr};
    pid_t child = 0;
    // The link is an argument of its own and no shell is started here, so '&' or ';' in it reach
    // the opener unchanged. posix_spawnp returns its error number, which is why strerror gets the
    // result and not errno.
    if (int failed = ::posix_spawnp(&child, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ)) {
        Debug::LogWarning("OpenURL: can't start " + state.opener + ": " + std::strerror(failed));
        return false;
    }
    auto deadline = Clock::now() + std::chrono::duration<double>(Application::kOpenerWaitSeconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            state.running.push_back(child);
            return true;
        }
        // The calling thread sleeps between polls, so a slow opener holds it for about
        // kOpenerWaitSeconds at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    Debug::LogWarning("OpenURL: " + state.opener + " didn't open '" + url + "' (" + DescribeEnd(status) + ")");
    return false;
}

bool HasScheme(const std::string& url, const std::string& scheme) {
    if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
}  // namespace

// The first non-empty source wins: the runtime's option, VS_DATA_DIR, XDG_DATA_HOME, then HOME or
// the working directory. The folder is requested on each call, not just the first.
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
    // Web links need "://" as well as the scheme, while mailto needs only its colon.
    bool known = (HasScheme(url, "http") || HasScheme(url, "https")) ? url.find("://") != std::string::npos
                                                                      : HasScheme(url, "mailto");
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes of 0x80 and up would be negative where char is signed and would
        // count as control characters.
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
    return RunOpener(State(), url);
}

void Application::SetUrlOpener(std::string program) { State().opener = std::move(program); }

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
// Follows the stored platform, so SetPlatform changes this answer too.
bool Application::isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

}  // namespace engine
