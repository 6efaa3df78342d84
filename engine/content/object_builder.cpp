/*
 * Turns a PlanSet into live objects in three passes: make the whole tree, write the component
 * fields, then validate. Make records each object in made_ and each component in components_, and
 * the later passes work from those. During the second pass the builder is itself the codec handed
 * to field readers, so a reference in a value comes back through Decode, which finds its plan with
 * Resolve and the plan's object in made_. Bad content leaves as a ContentError carrying the file
 * and path where it was written.
 */
#include "engine/content/object_builder.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Walks the base types recursively, so a reference asking for a base type accepts a component of a
// derived one.
bool IsA(const TypeInfo* info, const TypeInfo* wanted) {
    if (!info) return false;
    if (info == wanted) return true;
    return std::any_of(info->bases.begin(), info->bases.end(), [&](auto& b) { return IsA(b.info, wanted); });
}

[[noreturn]] void Fail(const ComponentPlan& plan, const std::string& problem) {
    throw ContentError(plan.file, plan.path, problem);
}
}  // namespace

std::vector<GameObject*> ObjectBuilder::Build(Transform* parent) {
    std::vector<GameObject*> roots;
    for (auto& plan : set_.roots) roots.push_back(Make(*plan, parent));
    // Starts only after every root is made, as a field of the first object may refer to the last.
    // The checks in turn wait for all fields, so a Validate that follows a reference finds the
    // other component filled in.
    for (auto& [plan, component] : components_) SetFields(*plan, component);
    for (auto& [plan, component] : components_) Check(*plan, component);
    return roots;
}

void ObjectBuilder::Drop() {
    for (auto& plan : set_.roots)
        if (auto it = made_.find(plan.get()); it != made_.end()) Object::DestroyImmediate(it->second);
    made_.clear();
    components_.clear();
}

GameObject* ObjectBuilder::Make(const ObjectPlan& plan, Transform* parent) {
    std::vector<std::unique_ptr<Component>> parts;  // empty where the component is the object's transform
    std::unique_ptr<Transform> transform;
    for (const ComponentPlan& c : plan.components) {
        auto part = c.info->create();
        if (dynamic_cast<Transform*>(part.get())) {
            if (&c != &plan.components.front()) Fail(c, "a transform must be the object's first component");
            transform.reset(static_cast<Transform*>(part.release()));
            // The empty slot keeps parts in step with plan.components: for [Transform, Gun] parts
            // is [null, Gun], and index 0 later stands for the object's transform.
            parts.emplace_back();
            continue;
        }
        // Tests whether 'enabled' was written, not its value, so a false gets in here too.
        if (c.enabled) {
            auto* b = dynamic_cast<Behaviour*>(part.get());
            if (!b) Fail(c, "'enabled' is only for behaviours, and " + c.info->name + " is not one");
            b->SetEnabled(*c.enabled);
        }
        parts.push_back(std::move(part));
    }
    if (!transform) transform = std::make_unique<Transform>();
    GameObject* go = GameObject::Create(plan.name, parent, std::move(transform));
    // Recorded before components and children follow, so Drop finds the root even when one of its
    // children fails to build.
    made_[&plan] = go;
    go->tag = plan.tag;
    go->layer = plan.layer;
    go->SetActive(plan.active);
    Transform* t = go->transform();
    if (plan.position) t->SetLocalPosition(*plan.position);
    if (plan.rotation) t->SetLocalRotation(*plan.rotation);
    if (plan.scale) t->SetLocalScale(*plan.scale);
    for (size_t i = 0; i < parts.size(); ++i) {
        // The raw pointer is taken before Attach is given the part.
        Component* made = parts[i] ? parts[i].get() : t;
        if (parts[i]) go->Attach(std::move(parts[i]));
        components_.emplace_back(&plan.components[i], made);
    }
    for (auto& child : plan.children) Make(*child, t);
    return go;
}

void ObjectBuilder::SetFields(const ComponentPlan& plan, Component* component) {
    void* self = plan.info->fromComponent(component);
    for (auto& [name, field] : plan.fields) {
        void* adjusted = nullptr;
        // PlanReader has already refused names that FindField does not know, so info is not null.
        const FieldInfo* info = plan.info->FindField(name, self, adjusted);
        // Set for each field, not once per component: a template's own value and an override from
        // the scene can sit side by side and name objects in different files.
        scope_ = field.scope;
        try {
            info->read(adjusted, field.value, *this);
        } catch (const FieldError& e) {
            throw ContentError(field.file, field.path, e.what());
        } catch (const Json::exception& e) {
            throw ContentError(field.file, field.path, e.what());
        }
    }
}

// The component's Validate; a problem that starts with a field's name points at where that field was written.
void ObjectBuilder::Check(const ComponentPlan& plan, Component* component) {
    std::string problem = Validate(*plan.info, plan.info->fromComponent(component));
    if (problem.empty()) return;
    std::string field = ProblemField(problem);
    auto it = std::find_if(plan.fields.begin(), plan.fields.end(), [&](auto& f) { return f.first == field; });
    if (it != plan.fields.end()) throw ContentError(it->second.file, it->second.path, problem);
    Fail(plan, problem);
}

const ObjectPlan* ObjectBuilder::Resolve(const std::string& path) const {
    const ObjectPlan* at = nullptr;
    size_t start = 0;
    // With <=, an empty path or a trailing slash still makes a step with an empty name: "Root/"
    // looks under Root for a child named "".
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string name = path.substr(start, end - start);
        if (!at) {
            auto& roots = set_.scopes[scope_].roots;
            auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.first == name; });
            if (it == roots.end()) return nullptr;
            at = it->second;
        } else {
            auto it = std::find_if(at->children.begin(), at->children.end(), [&](auto& c) { return c->name == name; });
            if (it == at->children.end()) return nullptr;
            at = it->get();
        }
        start = end + 1;
    }
    return at;
}

Json ObjectBuilder::Encode(const Object* object) const {
    if (auto* go = dynamic_cast<const GameObject*>(object)) return {{"ref", go->transform()->GetPath()}};
    auto* c = dynamic_cast<const Component*>(object);
    const TypeInfo* info = c ? TypeRegistry::Of(*c) : nullptr;
    // A null object, or a component whose type the registry lacks, is written as null.
    if (!info) return nullptr;
    return {{"ref", c->transform()->GetPath()}, {"component", info->name}};
}

Object* ObjectBuilder::Decode(const Json& value) const {
    if (value.is_null()) return nullptr;
    auto ref = value.is_object() ? value.find("ref") : value.end();
    if (!value.is_object() || ref == value.end() || !ref->is_string())
        throw FieldError("expected a reference like {\"ref\": \"Root/Child\"} or null");
    for (auto& [key, v] : value.items())
        if (key != "ref" && key != "component") throw FieldError("unknown reference key '" + key + "'");
    std::string path = ref->get<std::string>();
    const ObjectPlan* plan = Resolve(path);
    if (!plan) throw FieldError("no object at '" + path + "' in this file");
    // The entry exists for any plan Resolve finds, since fields are read only after all objects
    // are made.
    GameObject* go = made_.at(plan);
    auto type = value.find("component");
    if (type == value.end()) return go;
    if (!type->is_string()) throw FieldError("expected a component type name");
    const TypeInfo* wanted = TypeRegistry::Find(type->get<std::string>());
    if (!wanted) throw FieldError("no component type named '" + type->get<std::string>() + "'");
    for (auto& c : go->components())
        if (IsA(TypeRegistry::Of(*c), wanted)) return c.get();
    throw FieldError("'" + path + "' has no " + wanted->name + " component");
}

}  // namespace engine
