#pragma once
#include <string>
#include <vector>

#include "engine/content/object_spec.h"

namespace engine {

// Reads scene and template files into object specs and checks everything that can be checked before anything
// is built: keys, kinds of values, component types, field names, tags, layers, templates and overrides.
// Problems throw ContentError with the file and the JSON path.
class SpecReader {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxObjects = 20000;

    // A scene file: {"objects": [object, ...]}.
    static SpecSet ReadScene(const nlohmann::json& doc, const std::string& file);
    // A template file: one object.
    static SpecSet ReadTemplate(const std::string& name);

private:
    std::unique_ptr<ObjectSpec> ReadObject(const nlohmann::json& j, const std::string& file, const std::string& path,
                                           int scope, const std::string& defaultName);
    std::unique_ptr<ObjectSpec> ReadInstance(const nlohmann::json& j, const std::string& file,
                                             const std::string& path, int scope);
    bool ReadProperty(ObjectSpec& spec, const std::string& key, const nlohmann::json& value,
                      const std::string& file, const std::string& path);
    void ReadChildren(ObjectSpec& spec, const nlohmann::json& j, const std::string& file, const std::string& path,
                      int scope);
    void ReadComponents(ObjectSpec& spec, const nlohmann::json& j, const std::string& file, const std::string& path,
                        int scope);
    void ReadFieldValues(ComponentSpec& spec, const nlohmann::json& j, const std::string& file,
                         const std::string& path, int scope);
    void ApplyOverride(ObjectSpec& instance, const nlohmann::json& j, const std::string& file,
                       const std::string& path, int scope);
    int NewScope();

    SpecSet set_;
    std::vector<std::string> templateStack_;
    size_t objects_ = 0;
    int depth_ = 0;
};

}  // namespace engine
