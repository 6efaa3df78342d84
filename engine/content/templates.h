#pragma once
#include <string>

#include "engine/math/types.h"

namespace engine {

class GameObject;
class Transform;

// Objects made from content/templates/<Name>.json by name (see Template), named "<root name>(Clone)". Like
// Object::Instantiate, the copy is awake and enabled when the call returns. A template with a problem is refused
// as a whole: the error names the file and the JSON path, and the call gives null.
class Templates {
public:
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    // position and rotation in world space.
    static GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
};

}  // namespace engine
