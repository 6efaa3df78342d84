#pragma once
#include <string>

namespace engine {

// A text resource: content/resources/<name>.txt (or the exact file name), shared per name.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace engine
