#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The fuzzing process's own temporary folder, made on first use and removed when the process exits.
// Content files go under content/, preferences under data/.
class FuzzFolder {
public:
    static const std::string& Root();
    static std::string ContentDir() { return Root() + "/content"; }
    static std::string DataDir() { return Root() + "/data"; }

    // Writes the bytes to the file (folders made as needed, an old file replaced) and gives its full path.
    static std::string Write(const std::string& path, const uint8_t* data, size_t size);
    static std::string Write(const std::string& path, const std::string& text);
    static std::string WriteContent(const std::string& relative, const uint8_t* data, size_t size) {
        return Write(ContentDir() + "/" + relative, data, size);
    }
    static std::string WriteContent(const std::string& relative, const std::string& text) {
        return Write(ContentDir() + "/" + relative, text);
    }
};

}  // namespace fuzz
