#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/files.h"
#include "tests/engine/services/temp_folder.h"

extern char** environ;

namespace engine_test {

// The game's executable, built next to the test binary.
inline std::string GameExecutable() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "voxel-shooter").string();
}

struct GameRun {
    int exitCode = -1;   // -1 when it did not end by itself
    std::string errors;  // what it wrote to stderr
};

// This process's environment with changes: "NAME=value" sets, a bare "NAME" removes.
inline std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> out;
    auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool changed = false;
        for (const std::string& c : changes) changed = changed || name(c) == name(entry);
        if (!changed) out.push_back(entry);
    }
    for (const std::string& c : changes)
        if (c.find('=') != std::string::npos) out.push_back(c);
    return out;
}

// Waits for the child, killing it once the limit has passed (0: no limit).
inline int WaitForGame(pid_t child, double limitSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    int status = 0;
    while (limitSeconds > 0 && waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }
    if (limitSeconds <= 0) waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game with these arguments and environment changes and waits for it, at most limitSeconds when
// given; nothing when it could not be started.
inline std::optional<GameRun> RunGame(const std::vector<std::string>& args,
                                      const std::vector<std::string>& environment = {}, double limitSeconds = 0) {
    std::string program = GameExecutable();
    std::vector<char*> argv{program.data()};
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    TempFolder scratch;
    std::string errorFile = scratch / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> env = ChangedEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    int code = WaitForGame(child, limitSeconds);
    return GameRun{code, engine::Files::ReadAll(errorFile).value_or("")};
}

}  // namespace engine_test
