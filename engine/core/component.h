#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value.h"

namespace engine {

class GameObject;
class Transform;

// A part of a scene object. Owned by its GameObject.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    void SendMessage(const std::string& method, const Value& argument = {}) const;
    void BroadcastMessage(const std::string& method, const Value& argument = {}) const;
    void SendMessageUpwards(const std::string& method, const Value& argument = {}) const;

    // Position among the object's components (the transform is 0).
    int componentIndex() const { return index_; }

    // Engine-internal: when the component first gets its creation call.
    bool awoken() const { return awoken_; }

protected:
    // Engine components hook creation and teardown here without taking the game's lifecycle hooks.
    virtual void OnComponentAwake() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}
    virtual void OnComponentDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    int index_ = 0;
    bool awoken_ = false;
    bool live_ = false;  // between the engine's enable and disable calls
};

}  // namespace engine
