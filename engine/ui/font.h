#pragma once
#include <string>

#include "engine/core/object.h"

namespace engine {

// A font face by name: content/fonts/<name>.ttf, .otf or .ttc. "Arial" is the built-in default face
// (empty path; the renderer picks its own default).
class Font : public Object {
public:
    std::string path;
};

}  // namespace engine
