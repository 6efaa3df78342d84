#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/reflection.h"
#include "engine/math/types.h"

namespace engine {

class GameObject;
class Transform;
struct PlanSet;

// A template of content/templates/<Name>.json held in a field: content writes {"template": "Name"} (or null for
// none) in any scene, template or data file, alone or in arrays. The file is read once per runtime and checked
// when the content naming it loads, so a missing template refuses that content with its file and field path.
class Template {
public:
    Template() = default;

    // Throws ContentError naming the template's file and the JSON path of the problem.
    static Template Load(const std::string& name);
    // Reads the named template now unless it is being read already (a template may name itself in a field).
    static void Require(const std::string& name);
    // The JSON path's value is a template reference like {"template": "Name"}: the name, otherwise nothing.
    static std::optional<std::string> NameIn(const Json& value);

    const std::string& name() const { return name_; }
    explicit operator bool() const { return plan_ != nullptr; }

    // A copy named "<root name>(Clone)", awake and enabled when the call returns. Null for an empty field, and
    // null with a logged error (file and JSON path) when a field value of the template does not fit.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // position and rotation in world space.
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

    friend bool operator==(const Template& a, const Template& b) { return a.plan_ == b.plan_; }

private:
    Template(std::string name, std::shared_ptr<const PlanSet> plan) : name_(std::move(name)), plan_(std::move(plan)) {}
    GameObject* Make(Transform* parent, std::optional<Vector3> position, std::optional<Quaternion> rotation) const;

    std::string name_;
    std::shared_ptr<const PlanSet> plan_;
};

template <>
struct FieldCodec<Template> {
    static Json Write(const Template& t, const RefCodec&);
    static void Read(const Json& j, Template& t, const RefCodec&);
};

}  // namespace engine
