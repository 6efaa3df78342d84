#pragma once
#include <string>

namespace engine {

// Scenes from content/scenes/<Name>.json: the scene manager's source once Content::Install ran.
class SceneFiles {
public:
    // Builds the named scene into the scene being loaded; false with "file: /path: problem" to refuse it
    // (the scene manager then drops whatever was made, without a single call).
    static bool Load(const std::string& sceneName, std::string& error);
};

}  // namespace engine
