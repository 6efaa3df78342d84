#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/core/value.h"

namespace engine {

// A listener stored in content: a reflected method of a component on a target object, with a fixed argument
// or the event's own value. Run-time removal never touches these.
struct PersistentCall {
    enum class Mode { Void, EventDefined, Int, Float, String, Bool, Object };

    Ref<Object> target;     // a game object (the component is found by type name) or a component
    std::string component;  // registered type name; "GameObject" calls SetActive on the object itself
    std::string method;
    Mode mode = Mode::Void;
    int intArgument = 0;
    float floatArgument = 0.f;
    std::string stringArgument;
    bool boolArgument = false;
    Ref<Object> objectArgument;

    // A gone target is skipped; a missing component or method is logged.
    void Invoke(const Value& eventValue) const;

private:
    Value Argument(const Value& eventValue) const;
};

// {"target": ref, "component": "Name", "method": "Name", then one of: "argument": int|float|string|bool,
// "object": ref, "dynamic": true (pass the event's value)}. No argument key: a call without argument.
template <>
struct FieldCodec<PersistentCall> {
    static Json Write(const PersistentCall& call, const RefCodec& codec);
    static void Read(const Json& j, PersistentCall& call, const RefCodec& codec);
};

}  // namespace engine
