#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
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
};

}  // namespace game
