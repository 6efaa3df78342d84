#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// A problem in a content file at a JSON path ("/objects/3/components/1/fields/speed"); an empty path is the
// file as a whole.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& path, const std::string& problem)
        : std::runtime_error(file + ": " + (path.empty() ? "" : path + ": ") + problem) {}

    // JSON pointer steps, with "~" and "/" in keys escaped.
    static std::string Child(const std::string& path, const std::string& key);
    static std::string Child(const std::string& path, size_t index) { return path + "/" + std::to_string(index); }
};

}  // namespace engine
