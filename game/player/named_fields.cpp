#include "game/player/named_fields.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
const engine::FieldInfo* FieldOf(const engine::Component* c, const char* field, void*& self) {
    const engine::TypeInfo* info = c ? engine::TypeRegistry::Of(*c) : nullptr;
    if (!info || !info->fromComponent) return nullptr;
    return info->FindField(field, info->fromComponent(const_cast<engine::Component*>(c)), self);
}
}  // namespace

engine::Component* NamedFields::Find(const engine::GameObject* go, const std::string& typeName) {
    if (!go) return nullptr;
    for (const auto& c : go->components()) {
        const engine::TypeInfo* info = engine::TypeRegistry::Of(*c);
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
    void* self = nullptr;
    const engine::FieldInfo* f = FieldOf(c, field, self);
    return f ? f->write(self, engine::NoReferences()) : engine::Json();
}

void NamedFields::Write(engine::Component* c, const char* field, const engine::Json& value) {
    void* self = nullptr;
    const engine::FieldInfo* f = FieldOf(c, field, self);
    if (!f) return;
    try {
        f->read(self, value, engine::NoReferences());
    } catch (const engine::FieldError&) {
        // A field of another kind keeps its value.
    }
}

}  // namespace game
