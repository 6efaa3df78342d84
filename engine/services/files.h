#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file helpers for saved data.
class Files {
public:
    // The file's bytes, or nothing with a message when it can't be read (a folder can't).
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
    // Atomic: a temporary file in the same folder, synced, renamed over the target, then the folder synced.
    // A crash at any point leaves either the previous file or the new one. False with a message on failure.
    static bool WriteAll(const std::string& path, std::string_view data, std::string* error = nullptr);
    static bool Exists(const std::string& path);
    // Makes the folder and its parents; false with a message when it can't.
    static bool MakeFolders(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
