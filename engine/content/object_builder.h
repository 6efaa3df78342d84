#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/object_plan.h"
#include "engine/core/reflection.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Makes the objects of a plan set, then sets every field, so references may point anywhere in the file.
// References are written {"ref": "Root/Child"} for an object and {"ref": "Root/Child", "component": "Type"} for
// a component; the first path step names an object at the top of the file. Call inside a creation batch.
class ObjectBuilder : public RefCodec {
public:
    explicit ObjectBuilder(const PlanSet& set) : set_(set) {}

    // The top-level objects, made under parent. Throws ContentError; Drop then removes what was made.
    std::vector<GameObject*> Build(Transform* parent);
    // Removes everything made so far without a single call (nothing has had its creation call yet).
    void Drop();

    Json Encode(const Object* object) const override;
    Object* Decode(const Json& value) const override;

private:
    GameObject* Make(const ObjectPlan& plan, Transform* parent);
    void SetFields(const ComponentPlan& plan, Component* component);
    void Check(const ComponentPlan& plan, Component* component);
    const ObjectPlan* Resolve(const std::string& path) const;

    const PlanSet& set_;
    std::unordered_map<const ObjectPlan*, GameObject*> made_;
    std::vector<std::pair<const ComponentPlan*, Component*>> components_;
    mutable int scope_ = 0;
};

}  // namespace engine
