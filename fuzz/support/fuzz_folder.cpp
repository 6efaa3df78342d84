/*
 * Gives the process one temporary root folder and writes files for the fuzz targets. The first
 * call to Root() makes the folder and registers its removal, so later inputs reuse the same path
 * and overwrite the same files.
 */
#include "fuzz/support/fuzz_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {
std::string MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vs-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(pattern + "/content");
    std::filesystem::create_directories(pattern + "/data");
    return pattern;
}

void RemoveRoot() {
    // With an error_code a failed removal does not throw; an exception leaving an atexit handler
    // would terminate the process.
    std::error_code ec;
    std::filesystem::remove_all(FuzzFolder::Root(), ec);
}
}  // namespace

const std::string& FuzzFolder::Root() {
    static const std::string root = MakeRoot();
    // Registered after root, so it runs while root still exists.
    static const bool removedAtExit = std::atexit(RemoveRoot) == 0;
    (void)removedAtExit;
    return root;
}

std::string FuzzFolder::Write(const std::string& path, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open also leaves the stream in a failed state, so this one check covers it.
    if (!out) std::abort();
    return path;
}

std::string FuzzFolder::Write(const std::string& path, const std::string& text) {
    return Write(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace fuzz
