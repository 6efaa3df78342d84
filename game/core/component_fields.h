#pragma once
#include <string>

#include "engine/core/reflection.h"

namespace engine {
class Component;
}

namespace game {

// A component's reflected field by name, read and written in the form content writes it. This is how code
// reaches classes it cannot name; the lookups that find those classes build on it.
class ComponentFields {
public:
    // The field, with the pointer its accessors expect in self; null when the class has no such field.
    static const engine::FieldInfo* Find(const engine::Component& component, const std::string& field, void*& self);
    // Null JSON when the class has no such field.
    static engine::Json Get(const engine::Component& component, const std::string& field);
    // False when the class has no such field or the value does not fit it (the field then keeps its value).
    static bool Set(engine::Component& component, const std::string& field, const engine::Json& value);
};

}  // namespace game
