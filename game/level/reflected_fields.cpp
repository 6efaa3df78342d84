/*
 * Reaches component fields by name through the type registry, using each field's own write and
 * read functions and JSON as the common form. Object references are gathered by writing a field
 * through a codec that records what it is handed.
 */
#include "game/level/reflected_fields.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "game/core/component_fields.h"
#include "game/core/locator.h"

namespace game {

namespace {
// Notes every object it is asked to write; reads nothing.
struct Collector : engine::RefCodec {
    // Encode is const, so the list it fills has to be mutable.
    mutable std::vector<engine::Object*> seen;
    engine::Json Encode(const engine::Object* object) const override {
        if (object) seen.push_back(const_cast<engine::Object*>(object));
        return nullptr;
    }
    engine::Object* Decode(const engine::Json&) const override { return nullptr; }
};

// Walks the bases recursively, so an indirect base matches too.
bool NamedOrBase(const engine::TypeInfo& info, const std::string& className) {
    if (info.name == className) return true;
    for (const auto& base : info.bases)
        if (NamedOrBase(*base.info, className)) return true;
    return false;
}
}  // namespace

bool ReflectedFields::IsA(const engine::Component& component, const std::string& className) {
    const engine::TypeInfo* info = engine::TypeRegistry::Of(component);
    return info && NamedOrBase(*info, className);
}

std::vector<engine::Object*> ReflectedFields::References(engine::Component& component, const std::string& field) {
    void* self = nullptr;
    const engine::FieldInfo* info = ComponentFields::Find(component, field, self);
    if (!info) return {};
    Collector collector;
    // The JSON produced is dropped; the wanted result is what the collector saw. A field without
    // references leaves the list empty.
    info->write(self, collector);
    return collector.seen;
}

std::optional<double> ReflectedFields::Number(const engine::Component& component, const std::string& field) {
    engine::Json value = ComponentFields::Get(component, field);
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

bool ReflectedFields::SetNumber(engine::Component& component, const std::string& field, double value) {
    void* self = nullptr;
    const engine::FieldInfo* info = ComponentFields::Find(component, field, self);
    if (!info) return false;
    // The field's present value is written out first to learn whether it is stored as an integer.
    const bool integral = info->write(self, engine::NoReferences()).is_number_integer();
    // Truncation goes toward zero, so an integer field given 3.9 takes 3 and one given -3.9 takes
    // -3.
    info->read(self, integral ? engine::Json(static_cast<long long>(std::trunc(value))) : engine::Json(value),
               engine::NoReferences());
    return true;
}

engine::Behaviour* ReflectedFields::FindAnywhere(const std::string& className) {
    if (engine::Behaviour* registered = Locator::GetByTypeName(className)) return registered;
    // This slower scan also accepts classes derived from className.
    for (engine::Behaviour* b : engine::Object::FindObjectsOfType<engine::Behaviour>(true))
        if (IsA(*b, className)) return b;
    return nullptr;
}

}  // namespace game
