/*
 * Keeps components listed by their runtime class in one live registry and finds them by scanning
 * in order. Awake sets the instance; from then on List hands every operation that instance's
 * vector. A destroyed component stays listed with a null reference until an append erases it,
 * which shifts later entries, so an index must not be kept across an append.
 */
#include "game/core/locator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

namespace {
std::string Describe(const Locator::Entry& e) {
    engine::Behaviour* c = e.component.get();
    if (!c) return "null";
    // A class with no registered name falls back to the name typeid gives.
    const engine::TypeInfo* info = engine::TypeRegistry::Find(e.type);
    return c->gameObject()->name + " (" + (info && !info->name.empty() ? info->name : e.type.name()) + ")";
}
}  // namespace

std::vector<Locator::Entry>& Locator::List() {
    static std::vector<Entry> none;
    // The fallback is shared by all calls, so it is emptied each time to keep it from carrying
    // entries over.
    none.clear();
    Locator* live = I();
    return live ? live->service_ : none;
}

int Locator::IndexOfType(std::type_index type) {
    const auto& list = List();
    // A destroyed entry of the same class is skipped, so a live one further on is still found.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].type == type && list[i].component) return static_cast<int>(i);
    return -1;
}

void Locator::Append(engine::Behaviour* value) {
    if (!value) return;
    Locator* live = I();
    if (!live) {
        engine::Debug::LogWarning("Locator: no registry is alive, so " + value->gameObject()->name +
                                      " was not registered",
                                  value);
        return;
    }
    std::erase_if(live->service_, [](const Entry& e) { return !e.component; });
    // Dereferencing value records its dynamic class, so a component added through a base pointer
    // is found under its own class only.
    live->service_.push_back({engine::Ref<engine::Behaviour>(value), typeid(*value)});
}

void Locator::Replace(int index, engine::Behaviour* value) {
    if (!value) return;
    // The index must come from a lookup made just before, as it is not checked here. The entry's
    // type is renewed along with the component.
    List()[index] = {engine::Ref<engine::Behaviour>(value), typeid(*value)};
}

bool Locator::Holds(const engine::Behaviour* value) {
    const auto& list = List();
    return std::any_of(list.begin(), list.end(), [value](const Entry& e) { return e.component.get() == value; });
}

engine::Behaviour* Locator::GetByTypeName(const std::string& typeName) {
    for (const Entry& e : List()) {
        if (!e.component) continue;
        const engine::TypeInfo* info = engine::TypeRegistry::Find(e.type);
        if (info && info->name == typeName) return e.component.get();
    }
    return nullptr;
}

void Locator::PrintAllServices(engine::Object* requestedBy) {
    // Reports a missing registry only; a live one with no entries prints just the requestedBy
    // line.
    if (!I()) {
        engine::Debug::Log("<color=cyan>I.PrintAllServices().services: EMPTY</color>\n", requestedBy);
        return;
    }
    std::string by = requestedBy ? requestedBy->name : "null";
    engine::Debug::Log("<color=cyan>I.PrintAllServices().requestedBy: " + by + "</color>\n", requestedBy);
    for (const Entry& e : List())
        engine::Debug::Log("<color=blue>I.PrintAllServices().services: " + Describe(e) + "</color>\n",
                           e.component.get());
}

void Locator::Awake() {
    // The first registry wins. A later one destroys its whole game object, not just this
    // component, so the entries already gathered stay in use.
    if (Exists()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    SetInstance();
    // Keeps the registry and its entries through scene loads.
    engine::Object::DontDestroyOnLoad(gameObject());
}

ENGINE_REGISTER_COMPONENT(Locator);

}  // namespace game
