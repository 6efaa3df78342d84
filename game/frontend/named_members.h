#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Reaches classes this code cannot name (the publisher's panels, the studio settings, the radar) by their
// registered class name and reflected members. Every read of something absent gives null, every write or call
// to something absent does nothing and says so by returning false.
class NamedMembers {
public:
    // The live registry entry of that class name, or null.
    static engine::Behaviour* Service(const std::string& typeName);
    // The component's reflected field as content would write it; null JSON when it has no such field.
    static engine::Json Get(engine::Component& component, const std::string& field);
    // False when the component has no such field or the value does not fit it.
    static bool Set(engine::Component& component, const std::string& field, const engine::Json& value);
    // The first component of that class name on the object of from or on one of its parents.
    static engine::Behaviour* InParents(const engine::Component& from, const std::string& typeName);
};

}  // namespace game
