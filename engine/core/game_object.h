#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour_hooks.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/value.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an active flag and an ordered list of components (transform first).
class GameObject : public Object {
public:
    // Made in the active scene (or under parent) and owned by the runtime.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (UI rect transforms).
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(const std::string& other) const { return tag == other; }

    // Null when the new component's creation calls destroyed it (or its object).
    template <class T>
    T* AddComponent() {
        if constexpr (std::is_base_of_v<Behaviour, T>) detail::RecordHooksOf<T>();
        auto owned = std::make_unique<T>();
        Ref<T> added(owned.get());
        Attach(std::move(owned));
        return added.get();
    }
    // By registered type name; null (with an error logged) for an unknown name, and null like above.
    Component* AddComponent(const std::string& typeName);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Exact class, not derived ones.
    template <class T>
    T* GetComponentExact() const {
        for (auto& c : components_) {
            const Component& component = *c;
            if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (t->gameObject()->activeInHierarchy())
                if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* t = transform_; t; t = t->parent())
            if (includeInactive || t->gameObject()->activeInHierarchy())
                for (T* c : t->gameObject()->GetComponents<T>()) out.push_back(c);
        return out;
    }

    // Messages reach every component declaring the method, enabled or not, while the object is active. A
    // receiver that deactivates the object the message was sent to ends the whole delivery there.
    void SendMessage(const std::string& method, const Value& argument = {});
    void BroadcastMessage(const std::string& method, const Value& argument = {});
    void SendMessageUpwards(const std::string& method, const Value& argument = {});

    // Active objects only, first match in scene order.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Depth-first from this object, parent before children; visit returns false to stop.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (Transform* child : transform_->children())
            if (!child->gameObject()->VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

    // Engine-internal.
    void Attach(std::unique_ptr<Component> component);
    uint64_t sceneOrder() const { return order_; }

private:
    friend class Runtime;
    friend class Transform;
    GameObject() = default;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool freeing_ = false;
    uint64_t order_ = 0;
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

namespace detail {
// Every live scene object in scene order.
std::vector<GameObject*> AllGameObjectsInSceneOrder();
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : detail::AllGameObjectsInSceneOrder()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return go;
        } else if (T* c = go->GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllGameObjectsInSceneOrder()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            out.push_back(go);
        } else {
            for (T* c : go->GetComponents<T>()) out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
