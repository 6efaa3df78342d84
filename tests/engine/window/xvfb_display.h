/*
 * Starts an X server as a child process, learns its display number through a pipe and stops it
 * when the object is destroyed. A failed start leaves the display name empty and a reason in why_,
 * so callers check running() before they use display(). Copying is off because the destructor ends
 * the child, which must happen once.
 */
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace engine_test {

// A private X server for one test: Xvfb picks a free display number and writes it to a pipe once it listens.
class XvfbDisplay {
public:
    XvfbDisplay(int width, int height) {
        int fds[2];
        if (pipe(fds) != 0) {
            why_ = "no pipe";
            return;
        }
        // Only the read end closes on exec; the child must inherit fds[1], whose number it gets as
        // an argument.
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::string fd = std::to_string(fds[1]), screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Must come before ReadDisplay: while the parent holds a write end, a child that dies
        // early gives no end of file, and the read would wait for its timeout.
        close(fds[1]);
        if (failed) {
            // posix_spawnp leaves the pid unspecified on failure; zero keeps the destructor from
            // signalling some other process.
            pid_ = 0;
            why_ = "Xvfb is not installed (scripts/install-deps.sh installs it)";
        } else {
            ReadDisplay(fds[0]);
        }
        close(fds[0]);
    }
    ~XvfbDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Collects the child's exit status so it doesn't linger as a zombie.
        waitpid(pid_, nullptr, 0);
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool running() const { return !display_.empty(); }
    const std::string& display() const { return display_; }  // ":N"
    const std::string& why() const { return why_; }           // why it isn't running

private:
    void ReadDisplay(int fd) {
        std::string number;
        // The 10 second limit applies to each byte, not the whole read. The bytes "9", "9" and a
        // newline give ":99".
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
        // After a timeout the child may still be running; pid_ stays set, so the destructor still
        // stops it.
        if (number.empty()) {
            why_ = "Xvfb did not start";
            return;
        }
        display_ = ":" + number;
    }

    pid_t pid_ = 0;
    std::string display_, why_;
};

}  // namespace engine_test
