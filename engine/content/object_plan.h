#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class TypeInfo;

// One field value from content, with where it was written: references resolve in the scope of its file.
struct FieldValue {
    nlohmann::json value;
    int scope = 0;
    std::string file;
    std::string path;
};

struct ComponentPlan {
    const TypeInfo* info = nullptr;
    std::optional<bool> enabled;
    std::vector<std::pair<std::string, FieldValue>> fields;
    std::string file;
    std::string path;
};

// An object tree read from a scene or template file, template instances already expanded.
struct ObjectPlan {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    std::string file;
    std::string path;
};

// The objects one file (a scene, or one template instance) names at its top level, for paths in references.
struct PlanScope {
    std::vector<std::pair<std::string, const ObjectPlan*>> roots;
};

struct PlanSet {
    std::vector<std::unique_ptr<ObjectPlan>> roots;
    std::vector<PlanScope> scopes;
};

}  // namespace engine
