/*
 * Reaches a component's field through the type registry, by name and without knowing the class.
 * Get and Set both go through Find, then hand the self pointer it fills in to the field's own
 * accessors.
 */
#include "game/core/component_fields.h"

#include "engine/core/component.h"

namespace game {

const engine::FieldInfo* ComponentFields::Find(const engine::Component& component, const std::string& field,
                                               void*& self) {
    const engine::TypeInfo* info = engine::TypeRegistry::Of(component);
    if (!info || !info->fromComponent) return nullptr;
    // fromComponent takes a mutable pointer, hence the const_cast; Find itself changes nothing,
    // but the self it gives allows writing even to a const component.
    return info->FindField(field, info->fromComponent(const_cast<engine::Component*>(&component)), self);
}

engine::Json ComponentFields::Get(const engine::Component& component, const std::string& field) {
    void* self = nullptr;
    const engine::FieldInfo* info = Find(component, field, self);
    return info ? info->write(self, engine::NoReferences()) : engine::Json();
}

bool ComponentFields::Set(engine::Component& component, const std::string& field, const engine::Json& value) {
    void* self = nullptr;
    const engine::FieldInfo* info = Find(component, field, self);
    if (!info) return false;
    try {
        info->read(self, value, engine::NoReferences());
    } catch (const engine::FieldError&) {
        return false;
    }
    return true;
}

}  // namespace game
