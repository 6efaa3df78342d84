#pragma once
#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace engine_test {

// Counts how often a file in a folder is written or renamed into place while the counter lives.
class FileWriteCounter {
public:
    FileWriteCounter(const std::string& folder, std::string name)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FileWriteCounter() {
        if (fd_ >= 0) close(fd_);
    }
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    bool watching() const { return fd_ >= 0; }

    // The writes seen since the counter was made.
    int Count() {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(p);
                if (event->len && name_ == event->name) ++count_;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    int fd_;
    std::string name_;
    int count_ = 0;
};

}  // namespace engine_test
