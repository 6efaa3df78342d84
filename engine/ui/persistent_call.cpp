/*
 * Runs listeners stored in content and converts them to and from JSON. Invoke resolves the target
 * to a component, Argument picks the value by mode, and TypeRegistry calls the method by name. In
 * JSON the mode is not written out: Write emits a key that fits it, and Read works the mode out
 * from the keys it finds.
 */
#include "engine/ui/persistent_call.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Searches the type and then its bases recursively, so a listener that names a base class also
// finds a derived component.
bool IsA(const TypeInfo* info, const std::string& name) {
    if (!info) return false;
    if (info->name == name) return true;
    for (const auto& base : info->bases)
        if (IsA(base.info, name)) return true;
    return false;
}

// With several matches, the first in component order gets the call.
Component* FindComponent(GameObject& go, const std::string& typeName) {
    for (auto& c : go.components())
        if (IsA(TypeRegistry::Of(*c), typeName)) return c.get();
    return nullptr;
}

}  // namespace

Value PersistentCall::Argument(const Value& eventValue) const {
    switch (mode) {
        case Mode::Void: return {};
        case Mode::EventDefined: return eventValue;
        case Mode::Int: return intArgument;
        case Mode::Float: return floatArgument;
        case Mode::String: return stringArgument;
        case Mode::Bool: return boolArgument;
        case Mode::Object: return objectArgument.get();
    }
    return {};
}

void PersistentCall::Invoke(const Value& eventValue) const {
    Object* t = target.get();
    if (!t) return;
    auto* go = dynamic_cast<GameObject*>(t);
    // SetActive belongs to the object itself, so it is handled before the search through its
    // components. Other method names under "GameObject" go on to that search.
    if (go && component == "GameObject" && method == "SetActive") {
        go->SetActive(Argument(eventValue).AsBool());
        return;
    }
    // A target that is already a component is used directly; the stored component name then
    // matters only for the log text.
    auto* c = go ? FindComponent(*go, component) : dynamic_cast<Component*>(t);
    if (!c) {
        Debug::LogError("UI listener: '" + t->name + "' has no component " + component, t);
        return;
    }
    if (!TypeRegistry::Call(*c, method, Argument(eventValue)))
        Debug::LogError("UI listener: " + component + " on '" + t->name + "' has no method " + method, t);
}

Json FieldCodec<PersistentCall>::Write(const PersistentCall& call, const RefCodec& codec) {
    using Mode = PersistentCall::Mode;
    Json j = {{"target", codec.Encode(call.target.get())}, {"component", call.component}, {"method", call.method}};
    switch (call.mode) {
        // Void adds no key, which Read takes back as a call without argument.
        case Mode::Void: break;
        case Mode::EventDefined: j["dynamic"] = true; break;
        case Mode::Int: j["argument"] = call.intArgument; break;
        case Mode::Float: j["argument"] = call.floatArgument; break;
        case Mode::String: j["argument"] = call.stringArgument; break;
        case Mode::Bool: j["argument"] = call.boolArgument; break;
        case Mode::Object: j["object"] = codec.Encode(call.objectArgument.get()); break;
    }
    return j;
}

void FieldCodec<PersistentCall>::Read(const Json& j, PersistentCall& call, const RefCodec& codec) {
    using Mode = PersistentCall::Mode;
    if (!j.is_object()) throw FieldError("expected a listener object");
    if (!j.contains("target")) throw FieldError("target: missing");
    // Filled separately and moved into call at the end, so a FieldError on the way leaves the
    // caller's listener as it was.
    PersistentCall out;
    FieldCodec<Ref<Object>>::Read(j["target"], out.target, codec);
    if (!j.contains("method") || !j["method"].is_string()) throw FieldError("method: expected a string");
    out.method = j["method"].get<std::string>();
    if (j.contains("component") && !j["component"].is_string()) throw FieldError("component: expected a string");
    out.component = j.value("component", std::string());
    // A component target can do without the name, since Invoke doesn't look it up.
    if (out.component.empty() && dynamic_cast<GameObject*>(out.target.get()))
        throw FieldError("component: needed when the target is a game object");
    // The keys have a rank: "dynamic": true wins over "object", which wins over "argument".
    // "dynamic": false counts as absent, and with no key left the mode stays Void.
    if (j.value("dynamic", false)) {
        out.mode = Mode::EventDefined;
    } else if (j.contains("object")) {
        out.mode = Mode::Object;
        FieldCodec<Ref<Object>>::Read(j["object"], out.objectArgument, codec);
    } else if (j.contains("argument")) {
        const Json& a = j["argument"];
        // The integer test must come before the general number test, which accepts integers too: 3
        // becomes Int, 3.5 becomes Float.
        if (a.is_boolean()) out.mode = Mode::Bool, out.boolArgument = a.get<bool>();
        else if (a.is_number_integer()) out.mode = Mode::Int, out.intArgument = a.get<int>();
        else if (a.is_number()) out.mode = Mode::Float, out.floatArgument = a.get<float>();
        else if (a.is_string()) out.mode = Mode::String, out.stringArgument = a.get<std::string>();
        else throw FieldError("argument: expected an int, float, string or bool");
    }
    call = std::move(out);
}

}  // namespace engine
