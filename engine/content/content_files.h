#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Content files by kind and name, each read and parsed once per runtime.
class ContentFiles {
public:
    // The parsed file; throws ContentError naming the file when it is missing or not JSON within JsonLimits.
    static const nlohmann::json& Read(const std::string& file);
    // content/scenes/<name>.json and content/templates/<name>.json; throw ContentError for unsafe names.
    static std::string SceneFile(const std::string& name);
    static std::string TemplateFile(const std::string& name);
    // content/data/<name>.json, a data asset (see DataAssets).
    static std::string DataFile(const std::string& name);
    static std::string ProjectFile();
};

}  // namespace engine
