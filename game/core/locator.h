#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "game/core/singleton_behaviour.h"

namespace game {

// The process-wide service registry. Components register themselves on creation and are found by exact class.
// Every operation acts on the live registry's list; with no registry there is an empty list. Every append
// first drops the entries whose component has been destroyed.
class Locator : public SingletonBehaviour<Locator> {
public:
    struct Entry {
        engine::Ref<engine::Behaviour> component;
        std::type_index type;  // kept so the class of a destroyed entry is still known
    };

    static int Count() { return static_cast<int>(List().size()); }
    static const std::vector<Entry>& Service() { return List(); }

    // Purges destroyed entries, then appends; overwrite is ignored here (see Provide and Overwrite).
    template <class T>
    static void Add(T* value, bool overwrite = false) {
        (void)overwrite;
        Append(value);
    }

    template <class T>
    static T* Get() {
        int index = IndexOf<T>();
        return index < 0 ? nullptr : static_cast<T*>(List()[index].component.get());
    }

    template <class T>
    static bool Contains() { return IndexOf<T>() >= 0; }

    template <class T>
    static int IndexOf() { return IndexOfType(typeid(T)); }

    // Destroyed entries count too.
    template <class T>
    static bool ContainsTypeOf() {
        for (const Entry& e : List())
            if (e.type == typeid(T)) return true;
        return false;
    }

    // Replaces the first live entry of exactly T, or appends when there is none.
    template <class T>
    static void Overwrite(T* service) {
        int index = IndexOf<T>();
        if (index < 0) Append(service);
        else Replace(index, service);
    }

    template <class T>
    static void Provide(T* service, bool overwrite) {
        if (overwrite) Overwrite(service);
        else if (!Holds(service) && !ContainsTypeOf<T>()) Append(service);
    }

    // The first live entry whose class is registered under typeName; for callers that cannot name the class.
    static engine::Behaviour* GetByTypeName(const std::string& typeName);

    static void PrintAllServices(engine::Object* requestedBy);

    static void Reflect(engine::Reflection<Locator>&) {}

    void Awake() override;

private:
    static std::vector<Entry>& List();
    static int IndexOfType(std::type_index type);
    static void Append(engine::Behaviour* value);
    static void Replace(int index, engine::Behaviour* value);
    static bool Holds(const engine::Behaviour* value);

    std::vector<Entry> service_;
};

}  // namespace game
