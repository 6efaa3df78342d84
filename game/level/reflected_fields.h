#pragma once
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace game {

// Components of other subsystems that the level flow reaches by class name, read through their reflected
// fields (their designer settings); absent components and fields read as nothing.
class ReflectedFields {
public:
    static std::optional<engine::Json> Read(const engine::Component* component, const std::string& field);
    // The object a reference field points at, or null.
    static engine::Object* ReadRef(const engine::Component* component, const std::string& field);
    template <class T>
    static T* ReadRefAs(const engine::Component* component, const std::string& field) {
        return dynamic_cast<T*>(ReadRef(component, field));
    }
    // False when the component has no such field or the value does not fit it.
    static bool Write(engine::Component* component, const std::string& field, const engine::Json& value);
    // The first component on the object registered under typeName.
    static engine::Component* FindByTypeName(const engine::GameObject* object, const std::string& typeName);
    // The registered component of that class, else the first one in the loaded scenes, inactive ones included.
    static engine::Behaviour* FindAnywhere(const std::string& typeName);
};

}  // namespace game
