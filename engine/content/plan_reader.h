#pragma once
#include <string>
#include <vector>

#include "engine/content/object_plan.h"

namespace engine {

// Reads scene and template files into object plans and checks everything that can be checked before anything
// is built: keys, kinds of values, component types, field names, tags, layers, templates and overrides.
// Problems throw ContentError with the file and the JSON path.
class PlanReader {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxObjects = 20000;

    // A scene file: {"objects": [object, ...]}.
    static PlanSet ReadScene(const nlohmann::json& doc, const std::string& file);
    // A template file: one object.
    static PlanSet ReadTemplate(const std::string& name);

private:
    std::unique_ptr<ObjectPlan> ReadObject(const nlohmann::json& j, const std::string& file, const std::string& path,
                                           int scope, const std::string& defaultName);
    std::unique_ptr<ObjectPlan> ReadInstance(const nlohmann::json& j, const std::string& file,
                                             const std::string& path, int scope);
    bool ReadProperty(ObjectPlan& plan, const std::string& key, const nlohmann::json& value,
                      const std::string& file, const std::string& path);
    void ReadChildren(ObjectPlan& plan, const nlohmann::json& j, const std::string& file, const std::string& path,
                      int scope);
    void ReadComponents(ObjectPlan& plan, const nlohmann::json& j, const std::string& file, const std::string& path,
                        int scope);
    void ReadFieldValues(ComponentPlan& plan, const nlohmann::json& j, const std::string& file,
                         const std::string& path, int scope);
    void ApplyOverride(ObjectPlan& instance, const nlohmann::json& j, const std::string& file,
                       const std::string& path, int scope);
    int NewScope();

    PlanSet set_;
    std::vector<std::string> templateStack_;
    size_t objects_ = 0;
    int depth_ = 0;
};

}  // namespace engine
