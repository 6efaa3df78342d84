/*
 * Reads scene and template JSON into a PlanSet, a tree of plain descriptions from which
 * ObjectBuilder later makes the objects. ReadObject and ReadInstance call each other: an object
 * with a 'template' key is expanded on the spot from the template's file, then changed by what the
 * instance wrote. The scene and each template expansion get a scope of their own, and a field
 * value keeps the number of the scope it was written in, so its references resolve against the
 * top-level names of that file. A problem throws ContentError with file and path, and the
 * half-read plans are discarded.
 */
#include "engine/content/plan_reader.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/content/layer_mask.h"
#include "engine/content/project_settings.h"
#include "engine/content/template.h"
#include "engine/core/reflection.h"
#include "engine/services/no_reference_codec.h"
#include "engine/services/content_file.h"

namespace engine {

namespace {
using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& problem) {
    throw ContentError(file, path, problem);
}

void ExpectObject(const Json& j, const std::string& file, const std::string& path, const char* what) {
    if (!j.is_object()) Fail(file, path, std::string("expected ") + what);
}

std::string String(const Json& j, const std::string& file, const std::string& path) {
    if (!j.is_string()) Fail(file, path, "expected a string");
    return j.get<std::string>();
}

bool Bool(const Json& j, const std::string& file, const std::string& path) {
    if (!j.is_boolean()) Fail(file, path, "expected true or false");
    return j.get<bool>();
}

template <class T>
T Read(const Json& j, const std::string& file, const std::string& path) {
    T value{};
    try {
        FieldCodec<T>::Read(j, value, NoReferenceCodec());
    } catch (const FieldError& e) {
        Fail(file, path, e.what());
    }
    return value;
}

// Templates named anywhere inside a field value are read now, so a missing or broken one refuses this file with
// the path of the field that names it.
void RequireTemplates(const Json& value, const std::string& file, const std::string& path) {
    // A value that names a template ends the descent; otherwise array items and object members are
    // searched with their own paths, so a name at index 1 of a field 'drops' is reported at
    // .../fields/drops/1.
    if (std::optional<std::string> name = Template::NameIn(value)) {
        try {
            Template::Require(*name);
        } catch (const ContentError& e) {
            Fail(file, path, e.what());
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) RequireTemplates(value[i], file, ContentError::Child(path, i));
    } else if (value.is_object()) {
        for (auto& [key, v] : value.items()) RequireTemplates(v, file, ContentError::Child(path, key));
    }
}

// A child path ("Barrel/Tip") inside a plan tree; first match by name.
ObjectPlan* FindPlan(ObjectPlan& root, const std::string& path) {
    ObjectPlan* at = &root;
    size_t start = 0;
    // An empty path never enters the loop and gives root itself, which is how an override without
    // 'path' reaches the instance's top object. "Barrel/Tip" takes two steps, Barrel from 0 and
    // Tip from 7.
    while (at && start < path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string name = path.substr(start, end - start);
        auto it = std::find_if(at->children.begin(), at->children.end(), [&](auto& c) { return c->name == name; });
        at = it == at->children.end() ? nullptr : it->get();
        start = end + 1;
    }
    return at;
}
}  // namespace

PlanSet PlanReader::ReadScene(const Json& doc, const std::string& file) {
    PlanReader reader;
    int scope = reader.NewScope();
    ExpectObject(doc, file, "", "a scene object like {\"objects\": [...]}");
    for (auto& [key, value] : doc.items())
        if (key != "objects") Fail(file, ContentError::Child("", key), "unknown scene key");
    auto objects = doc.find("objects");
    if (objects == doc.end()) Fail(file, "", "missing 'objects'");
    if (!objects->is_array()) Fail(file, "/objects", "expected a list of objects");
    for (size_t i = 0; i < objects->size(); ++i) {
        auto plan = reader.ReadObject((*objects)[i], file, ContentError::Child("/objects", i), scope, "GameObject");
        // The plan lives on the heap, so this pointer survives both the move into roots and the
        // later move of the whole set. The scope is looked up by number each time because
        // ReadObject can add scopes and so move the vector's storage.
        reader.set_.scopes[scope].roots.emplace_back(plan->name, plan.get());
        reader.set_.roots.push_back(std::move(plan));
    }
    return std::move(reader.set_);
}

PlanSet PlanReader::ReadTemplate(const std::string& name) {
    ContentFiles::TemplateFile(name);  // throws for an unsafe name, naming the file
    PlanReader reader;
    // Wrapped as an instance without changes, so a template read alone passes the same checks as
    // one inside a scene. The scope -1 is never used as an index: the sole key is skipped, and the
    // tree gets scope 0 from NewScope.
    Json instance = {{"template", name}};
    reader.set_.roots.push_back(reader.ReadInstance(instance, "", "", -1));
    return std::move(reader.set_);
}

int PlanReader::NewScope() {
    set_.scopes.emplace_back();
    return static_cast<int>(set_.scopes.size()) - 1;
}

std::unique_ptr<ObjectPlan> PlanReader::ReadObject(const Json& j, const std::string& file, const std::string& path,
                                                   int scope, const std::string& defaultName) {
    ExpectObject(j, file, path, "an object");
    if (j.contains("template")) return ReadInstance(j, file, path, scope);
    // Counted over the whole read, templates included: three templates that each hold ten
    // instances of the next can multiply to a thousand objects from a few short files. Exactly
    // kMaxObjects are allowed.
    if (++objects_ > kMaxObjects) Fail(file, path, "too many objects");
    if (depth_ >= kMaxDepth) Fail(file, path, "objects nest too deep");
    // A throw skips the matching decrement; ReadScene and ReadTemplate each use a local reader,
    // which goes away with it.
    ++depth_;
    auto plan = std::make_unique<ObjectPlan>();
    plan->name = defaultName;
    plan->file = file;
    plan->path = path;
    for (auto& [key, value] : j.items()) {
        std::string at = ContentError::Child(path, key);
        if (key == "name") plan->name = String(value, file, at);
        else if (key == "components") ReadComponents(*plan, value, file, at, scope);
        else if (key == "children") ReadChildren(*plan, value, file, at, scope);
        else if (!ReadProperty(*plan, key, value, file, at)) Fail(file, at, "unknown object key");
    }
    --depth_;
    return plan;
}

// The template's own tree, in a scope of its own, then the instance's changes written in this file.
std::unique_ptr<ObjectPlan> PlanReader::ReadInstance(const Json& j, const std::string& file, const std::string& path,
                                                     int scope) {
    std::string at = ContentError::Child(path, "template");
    std::string name = String(j["template"], file, at);
    if (std::string problem = UnsafeNameProblem(name); !problem.empty()) Fail(file, at, problem);
    // The stack holds the templates being expanded now: while A is open and its child B names A,
    // it is [A, B] and A is refused.
    if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
        Fail(file, at, "template '" + name + "' contains itself");
    if (templateStack_.size() >= kMaxDepth) Fail(file, at, "templates nest too deep");
    std::string templateFile = ContentFiles::TemplateFile(name);
    const Json& doc = ContentFiles::Read(templateFile);
    templateStack_.push_back(name);
    int own = NewScope();
    auto plan = ReadObject(doc, templateFile, "", own, name);
    // Recorded under the name the template file gives its root. The instance may rename the plan
    // below, and references written inside the template still find it by this name.
    set_.scopes[own].roots.emplace_back(plan->name, plan.get());
    // Popped before the instance's changes are read, so a scene may add a Crate as a child of a
    // Crate instance; only a template's own content counts as containing itself.
    templateStack_.pop_back();

    ++depth_;
    // nlohmann::json iterates object keys in sorted order, so 'children' and 'components' are read
    // before 'overrides' however the file orders them, and an override can reach what the instance
    // itself added.
    for (auto& [key, value] : j.items()) {
        std::string keyPath = ContentError::Child(path, key);
        if (key == "template") continue;
        if (key == "name") plan->name = String(value, file, keyPath);
        else if (key == "components") ReadComponents(*plan, value, file, keyPath, scope);
        else if (key == "children") ReadChildren(*plan, value, file, keyPath, scope);
        else if (key == "overrides") {
            if (!value.is_array()) Fail(file, keyPath, "expected a list of overrides");
            for (size_t i = 0; i < value.size(); ++i)
                ApplyOverride(*plan, value[i], file, ContentError::Child(keyPath, i), scope);
        } else if (!ReadProperty(*plan, key, value, file, keyPath)) {
            Fail(file, keyPath, "unknown template instance key");
        }
    }
    --depth_;
    return plan;
}

// Returns false only for a key it does not know, leaving each caller to word that error; a bad
// value throws. The value read last wins, so an instance's 'position' replaces the one in its
// template.
bool PlanReader::ReadProperty(ObjectPlan& plan, const std::string& key, const Json& value, const std::string& file,
                              const std::string& path) {
    if (key == "active") {
        plan.active = Bool(value, file, path);
    } else if (key == "tag") {
        plan.tag = String(value, file, path);
        if (!ProjectSettings::Current().HasTag(plan.tag))
            Fail(file, path, "'" + plan.tag + "' is not a tag of the project");
    } else if (key == "layer") {
        // A name no layer has and a value of another type both become -1 and meet the one range
        // check below.
        int layer = value.is_string() ? LayerMask::NameToLayer(value.get<std::string>())
                                      : value.is_number_integer() ? value.get<int>() : -1;
        if (layer < 0 || layer >= ProjectSettings::kLayerCount)
            Fail(file, path, "expected a layer name of the project or an index from 0 to 31");
        plan.layer = layer;
    } else if (key == "position") {
        plan.position = Read<Vector3>(value, file, path);
    } else if (key == "rotation") {
        plan.rotation = Read<Quaternion>(value, file, path);
    } else if (key == "scale") {
        plan.scale = Read<Vector3>(value, file, path);
    } else {
        return false;
    }
    return true;
}

void PlanReader::ReadChildren(ObjectPlan& plan, const Json& j, const std::string& file, const std::string& path,
                              int scope) {
    if (!j.is_array()) Fail(file, path, "expected a list of objects");
    // Appended after children that came from a template, so where two share a name FindPlan picks
    // the template's.
    for (size_t i = 0; i < j.size(); ++i)
        plan.children.push_back(ReadObject(j[i], file, ContentError::Child(path, i), scope, "GameObject"));
}

void PlanReader::ReadComponents(ObjectPlan& plan, const Json& j, const std::string& file, const std::string& path,
                                int scope) {
    if (!j.is_array()) Fail(file, path, "expected a list of components");
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = ContentError::Child(path, i);
        ExpectObject(j[i], file, at, "a component like {\"type\": \"Name\"}");
        ComponentPlan c;
        c.file = file;
        c.path = at;
        if (!j[i].contains("type")) Fail(file, at, "missing 'type'");
        for (auto& [key, value] : j[i].items()) {
            std::string keyPath = ContentError::Child(at, key);
            if (key == "type") {
                std::string type = String(value, file, keyPath);
                c.info = TypeRegistry::Find(type);
                // Types without create are refused here because ObjectBuilder calls c.info->create
                // unchecked.
                if (!c.info || !c.info->create) Fail(file, keyPath, "no component type named '" + type + "'");
            } else if (key == "enabled") {
                c.enabled = Bool(value, file, keyPath);
            } else if (key != "fields") {
                Fail(file, keyPath, "unknown component key");
            }
        }
        // Left until the loop is over: checking field names needs c.info, and 'fields' sorts
        // before 'type'.
        if (auto fields = j[i].find("fields"); fields != j[i].end())
            ReadFieldValues(c, *fields, file, ContentError::Child(at, "fields"), scope);
        plan.components.push_back(std::move(c));
    }
}

void PlanReader::ReadFieldValues(ComponentPlan& plan, const Json& j, const std::string& file, const std::string& path,
                                 int scope) {
    ExpectObject(j, file, path, "an object of field values");
    for (auto entry = j.begin(); entry != j.end(); ++entry) {
        const std::string& name = entry.key();
        const Json& value = entry.value();
        std::string at = ContentError::Child(path, name);
        void* adjusted = nullptr;
        // No component exists yet, so the lookup gets a null object and only tells whether the
        // name is known.
        if (!plan.info->FindField(name, nullptr, adjusted))
            Fail(file, at, "unknown field '" + name + "' of " + plan.info->name);
        RequireTemplates(value, file, at);
        FieldValue field{value, scope, file, at};
        // An override replaces the whole value together with its scope, file and path, and keeps
        // its place in the list. With damage 10 and speed 5 from a template, overriding damage
        // with 20 leaves damage 20, speed 5, and an error in the 20 points at the overriding file.
        auto it = std::find_if(plan.fields.begin(), plan.fields.end(), [&](auto& f) { return f.first == name; });
        if (it != plan.fields.end()) it->second = std::move(field);
        else plan.fields.emplace_back(name, std::move(field));
    }
}

// {"path": "Barrel", "component": "Gun", "enabled": false, "fields": {...}} or object keys for the target.
void PlanReader::ApplyOverride(ObjectPlan& instance, const Json& j, const std::string& file, const std::string& path,
                               int scope) {
    ExpectObject(j, file, path, "an override object");
    std::string target = j.contains("path") ? String(j["path"], file, ContentError::Child(path, "path")) : "";
    ObjectPlan* plan = FindPlan(instance, target);
    if (!plan) Fail(file, ContentError::Child(path, "path"), "the template has no object at '" + target + "'");
    ComponentPlan* component = nullptr;
    if (j.contains("component")) {
        std::string at = ContentError::Child(path, "component");
        std::string type = String(j["component"], file, at);
        // Compares the exact type name, unlike ObjectBuilder's Decode, which accepts a derived
        // type as well. The pointer taken from the match stays valid, as nothing below adds
        // components.
        auto it = std::find_if(plan->components.begin(), plan->components.end(),
                               [&](const ComponentPlan& c) { return c.info->name == type; });
        if (it == plan->components.end()) Fail(file, at, "the object has no " + type + " component");
        component = &*it;
    }
    // Object keys such as 'layer' change the target object even when a 'component' is given.
    // 'name' is not accepted here, so an override cannot rename its target.
    for (auto& [key, value] : j.items()) {
        std::string at = ContentError::Child(path, key);
        if (key == "path" || key == "component") continue;
        if ((key == "fields" || key == "enabled") && !component) Fail(file, at, "needs a 'component' to change");
        if (key == "fields") ReadFieldValues(*component, value, file, at, scope);
        else if (key == "enabled") component->enabled = Bool(value, file, at);
        else if (!ReadProperty(*plan, key, value, file, at)) Fail(file, at, "unknown override key");
    }
}

}  // namespace engine
