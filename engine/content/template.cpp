/*
 * Loads templates into shared, read-only plans and builds object copies from them. Load keeps one
 * plan per name in a runtime module, and a Template value shares that plan, so later copies need
 * no file access. The field codec stores just the name and goes back through Load when reading.
 */
#include "engine/content/template.h"

#include <map>
#include <set>

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/object_builder.h"
#include "engine/content/plan_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
struct TemplatePlans : RuntimeModule {
    std::map<std::string, std::shared_ptr<const PlanSet>> plans;
    // Names whose files are being read right now; Require skips these, so a template that names
    // itself does not start its own read again.
    std::set<std::string> reading;
};
}  // namespace

Template Template::Load(const std::string& name) {
    auto& cache = Runtime::Current().Module<TemplatePlans>();
    if (auto it = cache.plans.find(name); it != cache.plans.end()) return Template(name, it->second);
    cache.reading.insert(name);
    try {
        auto plan = std::make_shared<const PlanSet>(PlanReader::ReadTemplate(name));
        cache.reading.erase(name);
        // The plan enters the cache only when complete; a failed read leaves no entry, so the next
        // Load tries again.
        return Template(name, cache.plans[name] = std::move(plan));
    } catch (const ContentError&) {
        cache.reading.erase(name);
        throw;
    }
}

void Template::Require(const std::string& name) {
    if (!Runtime::Current().Module<TemplatePlans>().reading.count(name)) Load(name);
}

std::optional<std::string> Template::NameIn(const Json& value) {
    // The object must have this one key: {"template": "Door", "x": 1} is not a reference.
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    auto it = value.find("template");
    if (it == value.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

GameObject* Template::Instantiate(Transform* parent) const { return Make(parent, std::nullopt, std::nullopt); }

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    return Make(parent, position, rotation);
}

GameObject* Template::Make(Transform* parent, std::optional<Vector3> position,
                           std::optional<Quaternion> rotation) const {
    if (!plan_) return nullptr;
    Runtime& rt = Runtime::Current();
    Ref<GameObject> root;
    // Name and pose are set between BeginCreation and EndCreation, so they are in place before the
    // creation calls. The catch sits inside the pair so that EndCreation also runs after a
    // refusal, with root still empty.
    rt.BeginCreation();
    ObjectBuilder builder(*plan_);
    try {
        GameObject* made = builder.Build(parent).front();
        made->name += "(Clone)";
        if (position) made->transform()->SetPosition(*position);
        if (rotation) made->transform()->SetRotation(*rotation);
        root = made;
    } catch (const ContentError& e) {
        builder.Drop();
        Content::CountError();
        Debug::LogError("Template '" + name_ + "' refused: " + e.what());
    }
    rt.EndCreation();
    return root.get();  // null when the copy destroyed itself during its creation calls
}

Json FieldCodec<Template>::Write(const Template& t, const RefCodec&) {
    return t ? Json{{"template", t.name()}} : Json(nullptr);
}

void FieldCodec<Template>::Read(const Json& j, Template& t, const RefCodec&) {
    if (j.is_null()) {
        t = Template();
        return;
    }
    std::optional<std::string> name = Template::NameIn(j);
    if (!name) throw FieldError("expected a template like {\"template\": \"Name\"} or null");
    try {
        t = Template::Load(*name);
    } catch (const ContentError& e) {
        // Keeps the template's own file and path in the message. The field is assigned only after
        // Load succeeds, so it keeps its old value here.
        throw FieldError(e.what());
    }
}

}  // namespace engine
