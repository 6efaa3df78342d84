/*
 * Objects are made through the current Runtime, and the methods here keep each one's component
 * list and active flag. Whether an object is active is worked out by walking up the transform
 * parents, so there is no stored result to refresh. The three message calls differ in the list of
 * objects they gather; DeliverEach then goes through that list and Deliver calls the components of
 * one object. Creation calls and receivers can destroy objects, so pointers needed after such a
 * call are held as Ref and tested again.
 */
#include "engine/core/game_object.h"

#include "engine/core/guard.h"
#include "engine/core/missing_receivers.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Runtime& rt = Runtime::Current();
    // With a parent, the new object joins the parent's scene even when another scene is the active
    // one.
    Scene* scene = parent ? parent->gameObject()->scene() : &rt.activeScene();
    return rt.NewGameObject(std::move(name), parent, scene, std::move(transform));
}

Scene* GameObject::scene() const { return scene_; }

// One inactive ancestor is enough for false: an object whose own flag is on, under a parent
// switched off, is inactive here. The cost grows with depth.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_) return;
    // The state is taken before and after the flag is written, so the runtime hears only of a real
    // change. Under an inactive parent both results are false, and SetActive(true) changes just
    // the flag.
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    bool isActive = activeInHierarchy();
    Runtime& rt = Runtime::Current();
    if (!wasActive && isActive) rt.Activated(this);
    if (wasActive && !isActive) rt.Deactivated(this);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (FailIf(!info || !info->create, this, "AddComponent", "unknown component type", "'" + typeName + "'"))
        return nullptr;
    auto owned = info->create();
    // The Ref has to exist before Attach, which takes the ownership and may run code that destroys
    // the component; a raw pointer would then dangle.
    Ref<Component> added(owned.get());
    Attach(std::move(owned));
    return added.get();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer and index are set before the runtime learns of the component. index_ is the
    // component's position in components_.
    raw->gameObject_ = this;
    raw->index_ = static_cast<int>(components_.size());
    components_.push_back(std::move(component));
    // The first Transform becomes the object's transform and returns early, so ComponentAdded is
    // not called for it.
    if (auto* t = dynamic_cast<Transform*>(raw); t && !transform_) {
        transform_ = t;
        return;
    }
    Runtime::Current().ComponentAdded(raw);
}

namespace {
// Every component of go that declares the method, in order, while go and the object the message was sent
// to stay active: a receiver that deactivates either ends the delivery there. True when one declared it.
bool Deliver(const Ref<GameObject>& go, const Ref<GameObject>& sentTo, const std::string& method,
             const Value& argument) {
    // A copy of the list, because a receiver may add or remove components while the loop runs.
    // Components added meanwhile do not get this message.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components()) targets.emplace_back(c.get());
    auto active = [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); };
    bool received = false;
    for (auto& c : targets) {
        if (!active(go) || !active(sentTo)) break;
        if (c && TypeRegistry::Call(*c, method, argument)) received = true;
    }
    return received;
}

// Shared end of the three message calls: targets is fixed beforehand, and a miss is reported once
// for the whole list, not per object.
void DeliverEach(const char* call, const std::vector<Ref<GameObject>>& targets, GameObject& sentTo,
                 const std::string& method, const Value& argument) {
    if (!sentTo.activeInHierarchy()) return;
    Ref<GameObject> sender(&sentTo);
    bool received = false;
    for (auto& go : targets) {
        // Leaving here also skips the missing-receiver report, since the delivery was cut short.
        if (!sender || !sender->activeInHierarchy()) return;
        // Deliver stands to the right of |=, so it still runs when an earlier object has received
        // the message; || would stop at the first receiver.
        if (go && go->activeInHierarchy()) received |= Deliver(go, sender, method, argument);
    }
    // sentTo is a plain reference, so it may be used only while sender shows that the object still
    // exists.
    if (!received && sender) MissingReceivers::Report(sentTo, call, method);
}
}  // namespace

void GameObject::SendMessage(const std::string& method, const Value& argument) {
    DeliverEach("SendMessage", {Ref<GameObject>(this)}, *this, method, argument);
}

void GameObject::BroadcastMessage(const std::string& method, const Value& argument) {
    // Targets are gathered before the first delivery, so receivers can reparent or create children
    // without disturbing the walk.
    std::vector<Ref<GameObject>> targets;
    VisitHierarchy(false, [&](const GameObject& go) {
        targets.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    DeliverEach("BroadcastMessage", targets, *this, method, argument);
}

void GameObject::SendMessageUpwards(const std::string& method, const Value& argument) {
    std::vector<Ref<GameObject>> targets;
    for (Transform* t = transform_; t; t = t->parent()) targets.emplace_back(t->gameObject());
    DeliverEach("SendMessageUpwards", targets, *this, method, argument);
}

GameObject* GameObject::Find(const std::string& name) {
    // The name is compared first, which spares the walk up the parents for objects that do not
    // match.
    for (GameObject* go : Runtime::Current().AllGameObjects())
        if (go->name == name && go->activeInHierarchy()) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* go : Runtime::Current().AllGameObjects())
        if (go->tag == tag && go->activeInHierarchy()) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : Runtime::Current().AllGameObjects())
        if (go->tag == tag && go->activeInHierarchy()) out.push_back(go);
    return out;
}

}  // namespace engine
