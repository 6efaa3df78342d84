/*
 * Finds components by the class name they are registered under and passes field reads and writes
 * on to ComponentFields. A null object or component is absorbed along the way, so a failed lookup
 * can go straight into a read, which gives a null Json, or a write, which does nothing.
 */
#include "game/player/named_fields.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/core/component_fields.h"

namespace game {

engine::Component* NamedFields::Find(const engine::GameObject* go, const std::string& typeName) {
    if (!go) return nullptr;
    for (const auto& c : go->components()) {
        const engine::TypeInfo* info = engine::TypeRegistry::Of(*c);
        // The name must match exactly; the first match in component order wins, and a component
        // without type info is passed over.
        if (info && info->name == typeName) return c.get();
    }
    return nullptr;
}

engine::Component* NamedFields::FindInScene(const std::string& typeName) {
    for (engine::GameObject* go : engine::Runtime::Current().AllGameObjects())
        if (go->activeInHierarchy())
            if (engine::Component* c = Find(go, typeName)) return c;
    return nullptr;
}

engine::Json NamedFields::Read(const engine::Component* c, const char* field) {
    return c ? ComponentFields::Get(*c, field) : engine::Json();
}

void NamedFields::Write(engine::Component* c, const char* field, const engine::Json& value) {
    if (c) ComponentFields::Set(*c, field, value);
}

}  // namespace game
