/*
 * Forwards lookups to the service registry and the reflected field access, and adds a search up
 * the object tree. It works on strings, so a renamed class or field goes unnoticed by the
 * compiler.
 */
#include "game/frontend/named_members.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/core/component_fields.h"
#include "game/core/locator.h"

namespace game {

engine::Behaviour* NamedMembers::Service(const std::string& typeName) { return Locator::GetByTypeName(typeName); }

engine::Json NamedMembers::Get(engine::Component& component, const std::string& field) {
    return ComponentFields::Get(component, field);
}

bool NamedMembers::Set(engine::Component& component, const std::string& field, const engine::Json& value) {
    return ComponentFields::Set(component, field, value);
}

engine::Behaviour* NamedMembers::InParents(const engine::Component& from, const std::string& typeName) {
    // Begins at the object itself, so the nearest match wins.
    for (engine::Transform* t = from.transform(); t; t = t->parent())
        for (auto* behaviour : t->gameObject()->GetComponents<engine::Behaviour>()) {
            const engine::TypeInfo* info = engine::TypeRegistry::Of(*behaviour);
            // The name must match exactly, so a derived class is not found under its base's name.
            if (info && info->name == typeName) return behaviour;
        }
    return nullptr;
}

}  // namespace game
