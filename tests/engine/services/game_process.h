#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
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

// Runs the game with these arguments and waits for it; nothing when it could not be started.
inline std::optional<GameRun> RunGame(const std::vector<std::string>& args) {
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
    pid_t child = 0;
    int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    return GameRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::Files::ReadAll(errorFile).value_or("")};
}

}  // namespace engine_test
