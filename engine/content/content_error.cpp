/*
 * Extends a JSON pointer by one escaped key: "/fields" and "a/b" give "/fields/a~1b".
 */
#include "engine/content/content_error.h"

namespace engine {

std::string ContentError::Child(const std::string& path, const std::string& key) {
    std::string out = path + "/";
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

}  // namespace engine
