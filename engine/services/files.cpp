/*
 * Reads and replaces whole files through POSIX calls, and checks or makes folders through
 * std::filesystem. WriteAll fills a temporary file with WriteFully, renames it over the target and
 * ends with SyncFolder. The POSIX paths report through Fail, which takes the reason from errno.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {

namespace {
bool Fail(std::string* error, const std::string& what) {
    // errno holds the reason only until another call changes it, so Fail comes before the cleanup
    // calls.
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteFully(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write may take less than asked: if 60 of 100 bytes go out, the next pass sends the last
        // 40.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

std::optional<std::string> Files::ReadAll(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "can't open " + path);
        return std::nullopt;
    }
    std::string out;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file; an empty file therefore gives an empty string, not nullopt.
        if (n == 0) break;
        if (n < 0) {
            Fail(error, "can't read " + path);
            ::close(fd);
            return std::nullopt;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool Files::WriteAll(const std::string& path, std::string_view data, std::string* error) {
    std::filesystem::path target(path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // Sharing the target's folder keeps both on one file system, which rename needs.
    // PreferenceStore looks for ".tmp" when it clears leftovers.
    std::string pattern = path + ".tmpXXXXXX";
    // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Fail(error, "can't create a temporary file next to " + path);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    bool written = WriteFully(fd, data) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    written = (::close(fd) == 0) && written;
    if (!written) {
        Fail(error, "can't write " + std::string(temp.data()));
        ::unlink(temp.data());
        return false;
    }
    if (::rename(temp.data(), path.c_str()) != 0) {
        Fail(error, "can't replace " + path);
        ::unlink(temp.data());
        return false;
    }
    // By now the rename is done: false here means the new contents are in place but may not
    // survive a crash.
    if (!SyncFolder(folder)) return Fail(error, "can't sync the folder " + folder);
    return true;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Files::MakeFolders(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec && error) *error = "can't make the folder " + path + ": " + ec.message();
    // ec decides, because create_directories also returns false for a folder that already exists.
    return !ec;
}

}  // namespace engine
