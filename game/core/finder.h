#pragma once
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// A scene-local registry whose list comes from the scene: the objects the scene publishes to its screens.
// Only one finder is current; a newer one replaces it.
class Finder : public engine::Behaviour {
public:
    static bool Exists() { return static_cast<bool>(Current()); }
    static Finder* Instance() { return Current().get(); }
    static const std::vector<engine::Ref<engine::Object>>& Item();

    // First entry of exactly class T. Destroyed entries no longer have a class and are passed over.
    template <class T>
    static T* Get() {
        for (const auto& entry : Item())
            if (engine::Object* o = entry.get(); o && typeid(*o) == typeid(T)) return static_cast<T*>(o);
        return nullptr;
    }

    // Whether any entry is of exactly class T; the argument is not compared.
    template <class T>
    static bool Contains(T* /*value*/ = nullptr) { return Get<T>() != nullptr; }

    // Purges destroyed entries, then appends unless an entry of class T is already listed.
    template <class T>
    static void Add(T* value) {
        Purge();
        if (!Contains<T>()) Append(value);
    }

    static void Remove(engine::Object* value);
    static void Clear();

    static void Reflect(engine::Reflection<Finder>& r);

    void Awake() override;

private:
    static engine::Ref<Finder>& Current();
    static void Purge();
    static void Append(engine::Object* value);

    std::vector<engine::Ref<engine::Object>> item_;
};

}  // namespace game
