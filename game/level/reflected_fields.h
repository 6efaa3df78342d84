#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace engine {
class Behaviour;
class Object;
}  // namespace engine

namespace game {

// Reads and writes fields of components from other subsystems by their reflected names, so the level code can
// reach classes whose headers it does not include (the registry finds them by name the same way).
class ReflectedFields {
public:
    // True when the component's registered class, or one of its reflected bases, is named className.
    static bool IsA(const engine::Component& component, const std::string& className);
    // The objects a reference or list-of-references field points at, in order; destroyed ones are left out.
    static std::vector<engine::Object*> References(engine::Component& component, const std::string& field);
    // A number field's value; nothing when the class has no such field or it holds no number.
    static std::optional<double> Number(const engine::Component& component, const std::string& field);
    // Writes a number field (an integer field takes the integer part); false when it has none of that name.
    static bool SetNumber(engine::Component& component, const std::string& field, double value);
    // The first live object a reference field points at, as T; null for a missing component, field or object.
    template <class T>
    static T* ReferenceAs(engine::Component* component, const std::string& field) {
        if (!component) return nullptr;
        const std::vector<engine::Object*> found = References(*component, field);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    // The registered component of that class, else the first one in the loaded scenes, inactive ones included.
    static engine::Behaviour* FindAnywhere(const std::string& className);
};

}  // namespace game
