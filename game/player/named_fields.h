#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace engine {
class GameObject;
}

namespace game {

// Pieces of the player built elsewhere (the sight, the bounce effect, the vehicles) are found on an object by
// their registered class name and read or written by reflected field name. A missing piece, a missing field
// or a value of another kind gives the fallback; a write to a missing field does nothing.
class NamedFields {
public:
    static engine::Component* Find(const engine::GameObject* go, const std::string& typeName);
    // The first one on an active object, in scene order.
    static engine::Component* FindInScene(const std::string& typeName);

    template <class T>
    static T Get(const engine::Component* c, const char* field, T fallback) {
        engine::Json value = Read(c, field);
        if (value.is_null()) return fallback;
        try {
            T out = fallback;
            engine::FieldCodec<T>::Read(value, out, engine::NoReferences());
            return out;
        } catch (const engine::FieldError&) {
            return fallback;
        }
    }

    template <class T>
    static void Set(engine::Component* c, const char* field, const T& value) {
        Write(c, field, engine::FieldCodec<T>::Write(value, engine::NoReferences()));
    }

private:
    static engine::Json Read(const engine::Component* c, const char* field);
    static void Write(engine::Component* c, const char* field, const engine::Json& value);
};

}  // namespace game
