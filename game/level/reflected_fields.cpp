#include "game/level/reflected_fields.h"

#include "engine/core/game_object.h"
#include "game/core/locator.h"

namespace game {

namespace {
// Keeps the object a reference field writes, so the object behind the field can be read back.
class CapturingCodec : public engine::RefCodec {
public:
    mutable const engine::Object* captured = nullptr;
    engine::Json Encode(const engine::Object* object) const override {
        captured = object;
        return nullptr;
    }
    engine::Object* Decode(const engine::Json&) const override { return nullptr; }
};

const engine::FieldInfo* Find(const engine::Component* component, const std::string& field, void*& self) {
    if (!component) return nullptr;
    const engine::TypeInfo* info = engine::TypeRegistry::Of(*component);
    if (!info || !info->fromComponent) return nullptr;
    void* exact = info->fromComponent(const_cast<engine::Component*>(component));
    return info->FindField(field, exact, self);
}
}  // namespace

std::optional<engine::Json> ReflectedFields::Read(const engine::Component* component, const std::string& field) {
    void* self = nullptr;
    const engine::FieldInfo* info = Find(component, field, self);
    if (!info) return std::nullopt;
    return info->write(self, engine::NoReferences());
}

engine::Object* ReflectedFields::ReadRef(const engine::Component* component, const std::string& field) {
    void* self = nullptr;
    const engine::FieldInfo* info = Find(component, field, self);
    if (!info) return nullptr;
    CapturingCodec codec;
    info->write(self, codec);
    return const_cast<engine::Object*>(codec.captured);
}

bool ReflectedFields::Write(engine::Component* component, const std::string& field, const engine::Json& value) {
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

engine::Behaviour* ReflectedFields::FindAnywhere(const std::string& typeName) {
    if (engine::Behaviour* registered = Locator::GetByTypeName(typeName)) return registered;
    for (engine::Behaviour* b : engine::Object::FindObjectsOfType<engine::Behaviour>(true)) {
        const engine::TypeInfo* info = engine::TypeRegistry::Of(*b);
        if (info && info->name == typeName) return b;
    }
    return nullptr;
}

engine::Component* ReflectedFields::FindByTypeName(const engine::GameObject* object, const std::string& typeName) {
    if (!object) return nullptr;
    for (const auto& c : object->components()) {
        const engine::TypeInfo* info = engine::TypeRegistry::Of(*c);
        if (info && info->name == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace game
