#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class GameObject;
class Transform;

// Base of everything the engine tracks by identity: scene objects, components and assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    // True from the Destroy call on (the object still exists until the end of the frame).
    bool IsDestroying() const { return destroying_; }

    // Deferred: the object gets no further lifecycle calls and is freed at the end of the frame (or after delay).
    static void Destroy(Object* object, float delay = 0.f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.f) { Destroy(object.get(), delay); }
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    // Null when the copy destroyed itself during its own creation calls.
    static GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Scene order; active objects only unless asked.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    static Object* FindByInstanceID(int id);

private:
    friend class Runtime;
    friend std::shared_ptr<detail::Life> detail::LifeOf(const Object*);
    std::shared_ptr<detail::Life> life_;
    int instanceId_;
    bool destroying_ = false;
};

}  // namespace engine
