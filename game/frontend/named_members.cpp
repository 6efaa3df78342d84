#include "game/frontend/named_members.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/core/locator.h"

namespace game {

namespace {
const engine::FieldInfo* FindField(engine::Component& component, const std::string& field, void*& adjusted) {
    const engine::TypeInfo* info = engine::TypeRegistry::Of(component);
    if (!info || !info->fromComponent) return nullptr;
    return info->FindField(field, info->fromComponent(&component), adjusted);
}
}  // namespace

engine::Behaviour* NamedMembers::Service(const std::string& typeName) { return Locator::GetByTypeName(typeName); }

engine::Json NamedMembers::Get(engine::Component& component, const std::string& field) {
    void* self = nullptr;
    const engine::FieldInfo* info = FindField(component, field, self);
    return info ? info->write(self, engine::NoReferences()) : engine::Json();
}

bool NamedMembers::Set(engine::Component& component, const std::string& field, const engine::Json& value) {
    void* self = nullptr;
    const engine::FieldInfo* info = FindField(component, field, self);
    if (!info) return false;
    try {
        info->read(self, value, engine::NoReferences());
    } catch (const engine::FieldError&) {
        return false;
    }
    return true;
}

engine::Behaviour* NamedMembers::InParents(const engine::Component& from, const std::string& typeName) {
    for (engine::Transform* t = from.transform(); t; t = t->parent())
        for (auto* behaviour : t->gameObject()->GetComponents<engine::Behaviour>()) {
            const engine::TypeInfo* info = engine::TypeRegistry::Of(*behaviour);
            if (info && info->name == typeName) return behaviour;
        }
    return nullptr;
}

}  // namespace game
