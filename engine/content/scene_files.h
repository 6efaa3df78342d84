#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Scenes from content/scenes/<Name>.json: the scene manager's source once Content::Install ran.
class SceneFiles {
public:
    // Builds the named scene into the scene being loaded; false with "file: /path: problem" to refuse it.
    static bool Load(const std::string& sceneName, std::string& error);
    // The same for a scene document already in hand (file only names it in errors).
    static bool Build(const nlohmann::json& doc, const std::string& file, std::string& error);
};

}  // namespace engine
