/*
 * Turns controller JSON into an AnimatorController and checks the result. LoadFile reads the file
 * and hands the Json to FromJson, which parses the parameters, then the layers with their states
 * and transitions, and ends with Validate. Wrong types are caught while parsing, but a
 * transition's destination waits for Validate, because it may name a state that comes later in the
 * list. Faults travel up as std::runtime_error, with AtPath marking the place, until LoadFile logs
 * them and returns null. Controllers built in code can go through the same Validate.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation_content.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/services/content_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

// A missing key gives the fallback, but a key that is present with the wrong type is an error,
// null included. T follows from the fallback, so string callers spell out Get<std::string>; a bare
// literal would deduce const char*.
template <class T>
T Get(const Json& j, const char* key, T fallback) {
    if (!j.contains(key)) return fallback;
    try {
        return j.at(key).get<T>();
    } catch (const Json::exception&) {
        // Json::exception does not derive from std::runtime_error, so without this conversion a
        // wrong type would slip past the catch in LoadFile.
        throw std::runtime_error(std::string(key) + ": wrong type");
    }
}

float GetFloat(const Json& j, const char* key, float fallback) {
    return j.contains(key) ? JsonFloat(j[key], key) : fallback;
}

const Json& Array(const Json& j, const char* key) {
    // The result is a reference, so a missing key needs an array that outlives the call. Otherwise
    // the reference points into j, which must stay alive while the caller loops over it.
    static const Json empty = Json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) throw std::runtime_error(std::string(key) + ": expected an array");
    return j[key];
}

AnimatorParameterType ParseParameterType(const std::string& s) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    throw std::runtime_error("type: unknown parameter type '" + s + "' (float, int, bool, trigger)");
}

AnimatorConditionMode ParseMode(const std::string& s) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"if", AnimatorConditionMode::If},         {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
    for (auto& [name, mode] : modes)
        if (s == name) return mode;
    throw std::runtime_error("mode: unknown condition mode '" + s + "'");
}

AnimatorTransition ParseTransition(const Json& j) {
    if (!j.is_object()) throw std::runtime_error("expected a transition object");
    RequireKnownKeys(j, {"to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
    AnimatorTransition t;
    // A missing "to" stays empty here and fails in Validate, since a valid state cannot have an
    // empty name.
    t.destination = Get<std::string>(j, "to", "");
    t.hasExitTime = Get(j, "hasExitTime", false);
    t.exitTime = GetFloat(j, "exitTime", 1.f);
    t.duration = GetFloat(j, "duration", 0.f);
    t.canTransitionToSelf = Get(j, "canTransitionToSelf", true);
    const Json& conditions = Array(j, "conditions");
    for (size_t i = 0; i < conditions.size(); ++i)
        t.conditions.push_back(AtPath("conditions[" + std::to_string(i) + "]", [&] {
            const Json& c = conditions[i];
            if (!c.is_object()) throw std::runtime_error("expected a condition object");
            RequireKnownKeys(c, {"parameter", "mode", "threshold"});
            // With no mode given a condition means "if", which suits bools and triggers. On a
            // float or int parameter ModeFits later refuses it, so those must name their mode.
            return AnimatorCondition{ParseMode(Get<std::string>(c, "mode", "if")), Get<std::string>(c, "parameter", ""),
                                     GetFloat(c, "threshold", 0.f)};
        }));
    return t;
}

// key serves just to label errors: a fault in the third entry of the any-state list is reported
// under anyState[2].
std::vector<AnimatorTransition> ParseTransitions(const Json& list, const std::string& key) {
    std::vector<AnimatorTransition> out;
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(AtPath(key + "[" + std::to_string(i) + "]", [&] { return ParseTransition(list[i]); }));
    return out;
}

// "motion" or "clip": the clip the state plays, which also gives the state its length.
std::shared_ptr<AnimationClip> ParseMotion(const Json& j) {
    // Remembers which of the two spellings was used, so that a failed clip lookup is reported
    // under that same key.
    const char* key = j.contains("motion") ? "motion" : "clip";
    if (j.contains("motion") && j.contains("clip")) throw std::runtime_error("clip: give either motion or clip");
    if (!j.contains(key)) return nullptr;
    // Length() ignores the state's own length once there is a motion, so a length given here would
    // silently have no effect.
    if (j.contains("length")) throw std::runtime_error("length: a state with a clip takes the clip's length");
    std::string clipName = Get<std::string>(j, key, "");
    // Parsing a controller therefore loads its clips too, and one clip that cannot be found fails
    // the whole controller.
    auto clip = Assets::Load<AnimationClip>(clipName);
    if (!clip) throw std::runtime_error(std::string(key) + ": no clip named '" + clipName + "'");
    return clip;
}

AnimatorState ParseState(const Json& j) {
    if (!j.is_object()) throw std::runtime_error("expected a state object");
    RequireKnownKeys(j, {"name", "motion", "clip", "length", "speed", "loop", "events", "behaviours", "transitions"});
    AnimatorState s;
    s.name = Get<std::string>(j, "name", "");
    s.motion = ParseMotion(j);
    // Stays at 1 for a state with a clip, because ParseMotion has already refused an explicit
    // length there.
    s.length = GetFloat(j, "length", 1.f);
    s.speed = GetFloat(j, "speed", 1.f);
    s.loop = Get(j, "loop", true);
    s.behaviours = Get(j, "behaviours", std::vector<std::string>{});
    s.transitions = ParseTransitions(Array(j, "transitions"), "transitions");
    const Json& events = Array(j, "events");
    for (size_t i = 0; i < events.size(); ++i)
        s.events.push_back(AtPath("events[" + std::to_string(i) + "]", [&] { return ParseAnimationEvent(events[i]); }));
    return s;
}

AnimatorLayer ParseLayer(const Json& j) {
    if (!j.is_object()) throw std::runtime_error("expected a layer object");
    RequireKnownKeys(j, {"name", "weight", "ikPass", "defaultState", "states", "anyState"});
    AnimatorLayer layer;
    layer.name = Get<std::string>(j, "name", "Base Layer");
    layer.defaultWeight = GetFloat(j, "weight", 1.f);
    layer.ikPass = Get(j, "ikPass", false);
    // States come before defaultState, which is given by name and has to be looked up among them.
    const Json& states = Array(j, "states");
    for (size_t i = 0; i < states.size(); ++i)
        layer.states.push_back(AtPath("states[" + std::to_string(i) + "]", [&] { return ParseState(states[i]); }));
    layer.anyStateTransitions = ParseTransitions(Array(j, "anyState"), "anyState");
    if (layer.states.empty()) return layer;  // Validate names the fault
    // Without a defaultState the first state is taken. Reading states[0] relies on the early
    // return for an empty layer.
    std::string defaultState = Get<std::string>(j, "defaultState", layer.states[0].name);
    layer.defaultState = layer.FindState(defaultState);
    if (layer.defaultState < 0) throw std::runtime_error("defaultState: no state named '" + defaultState + "'");
    return layer;
}

// Floats can only be ordered, not tested for equality; ints take the four comparisons; bools take
// if and ifNot. A trigger takes just "if", so a transition cannot wait for one to be unset.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
        case AnimatorParameterType::Int:
            return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Bool: return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Trigger: return mode == AnimatorConditionMode::If;
    }
    // Reached when type holds a value outside the enum, which then fits no mode.
    return false;
}

// Destinations are looked up in the layer that owns the transition, so a state of the same name on
// another layer does not count. where is the path so far, such as layers[0].anyState[1].
void ValidateTransition(const AnimatorController& c, const AnimatorLayer& layer, const AnimatorTransition& t,
                        const std::string& where) {
    if (layer.FindState(t.destination) < 0) Fail(where + ".to", "no state named '" + t.destination + "'");
    // With neither of them the transition would have nothing to wait for.
    if (t.conditions.empty() && !t.hasExitTime) Fail(where, "a transition needs conditions or an exit time");
    // Checked even when hasExitTime is false, so a bad number cannot lie dormant until the flag is
    // switched on.
    RequireNotNegative(t.exitTime, where + ".exitTime");
    RequireNotNegative(t.duration, where + ".duration");
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorCondition& cond = t.conditions[i];
        std::string at = where + ".conditions[" + std::to_string(i) + "]";
        RequireFinite(cond.threshold, at + ".threshold");
        int p = c.FindParameter(cond.parameter);
        // Must come before the mode check, which uses p as an index.
        if (p < 0) Fail(at + ".parameter", "no parameter named '" + cond.parameter + "'");
        if (!ModeFits(cond.mode, c.parameters[p].type)) Fail(at + ".mode", "does not fit parameter '" + cond.parameter + "'");
    }
}

// The length is checked first, through the motion or directly, because the events are then
// validated against Length().
void ValidateState(const AnimatorState& state, const std::string& at) {
    if (state.motion) AtPath(at + ".motion", [&] { state.motion->Validate(); });
    else RequireAbove0(state.length, at + ".length");
    // Speed need only be finite, so zero and negative values pass, unlike a length.
    RequireFinite(state.speed, at + ".speed");
    AtPath(at, [&] { ValidateAnimationEvents(state.events, state.Length()); });
}

}  // namespace

// Asks the motion on each call instead of keeping a copy, so a change to the clip's length shows
// at once.
float AnimatorState::Length() const { return motion ? motion->length : length; }

// Returns the first match, or -1. The uniqueness test in Validate depends on getting the first
// one.
int AnimatorLayer::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// Stops at the first fault. Parameters are checked before layers, so by the time conditions are
// looked up each parameter name stands for exactly one entry.
void AnimatorController::Validate() const {
    for (size_t p = 0; p < parameters.size(); ++p) {
        std::string at = "parameters[" + std::to_string(p) + "]";
        // A lookup returns the first entry with a name, so a repeat finds an index other than its
        // own: with "Speed" at 0 and 2, entry 2 gets 0 back and fails.
        if (parameters[p].name.empty() || FindParameter(parameters[p].name) != static_cast<int>(p))
            Fail(at + ".name", "names must be present and unique");
        RequireFinite(parameters[p].defaultValue, at + ".default");
    }
    if (layers.empty()) Fail("layers", "a controller needs at least one layer");
    for (size_t l = 0; l < layers.size(); ++l) {
        const AnimatorLayer& layer = layers[l];
        std::string where = "layers[" + std::to_string(l) + "]";
        // Tested before defaultState, whose initial 0 would otherwise be reported as out of range
        // for an empty layer.
        if (layer.states.empty()) Fail(where + ".states", "a layer needs at least one state");
        RequireBetween(layer.defaultWeight, 0.f, 1.f, where + ".weight");
        // ParseLayer yields a valid index, but a controller built in code sets this number
        // directly.
        if (layer.defaultState < 0 || layer.defaultState >= static_cast<int>(layer.states.size()))
            Fail(where + ".defaultState", "out of range");
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            std::string at = where + ".states[" + std::to_string(s) + "]";
            if (state.name.empty() || layer.FindState(state.name) != static_cast<int>(s))
                Fail(at + ".name", "names must be present and unique in a layer");
            ValidateState(state, at);
            for (size_t t = 0; t < state.transitions.size(); ++t)
                ValidateTransition(*this, layer, state.transitions[t], at + ".transitions[" + std::to_string(t) + "]");
        }
        for (size_t t = 0; t < layer.anyStateTransitions.size(); ++t)
            ValidateTransition(*this, layer, layer.anyStateTransitions[t], where + ".anyState[" + std::to_string(t) + "]");
    }
}

// The controller's name comes from the caller, not from the JSON. A fault throws and the
// half-built controller is dropped, so callers never receive one that failed Validate.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j, const std::string& controllerName) {
    if (!j.is_object()) throw std::runtime_error("expected a controller object");
    RequireKnownKeys(j, {"parameters", "layers"});
    auto c = std::make_shared<AnimatorController>();
    c->name = controllerName;
    const Json& parameters = Array(j, "parameters");
    for (size_t i = 0; i < parameters.size(); ++i)
        c->parameters.push_back(AtPath("parameters[" + std::to_string(i) + "]", [&] {
            const Json& p = parameters[i];
            if (!p.is_object()) throw std::runtime_error("expected a parameter object");
            RequireKnownKeys(p, {"name", "type", "default"});
            AnimatorParameter out{Get<std::string>(p, "name", ""), ParseParameterType(Get<std::string>(p, "type", "float")),
                                  0.f};
            // Defaults are stored as floats whatever the parameter's type: true becomes 1, false
            // becomes 0, and a number is kept as it is.
            if (p.contains("default"))
                out.defaultValue = p["default"].is_boolean() ? p["default"].get<bool>() : GetFloat(p, "default", 0.f);
            return out;
        }));
    const Json& layers = Array(j, "layers");
    for (size_t i = 0; i < layers.size(); ++i)
        c->layers.push_back(AtPath("layers[" + std::to_string(i) + "]", [&] { return ParseLayer(layers[i]); }));
    // Also covers absent lists: JSON without "layers" parses to an empty vector and is refused
    // here.
    c->Validate();
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path, const std::string& name) {
    Json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        Debug::LogError("animator controller " + error);
        return nullptr;
    }
    try {
        // FromJson reports by throwing; this is where that turns into a log entry with the file's
        // path and a null result.
        return FromJson(j, name);
    } catch (const std::runtime_error& e) {
        Debug::LogError("animator controller " + path + ": " + e.what());
        return nullptr;
    }
}

// Initialising this constant is what registers the loader, so that Assets can find controllers by
// name. When no path comes back for the name, the result is null without a log entry from here.
static const bool kControllerLoader = Assets::RegisterLoader<AnimatorController>([](const std::string& name) {
    auto path = NamedContentFile("animators", name, ".json");
    return path ? AnimatorController::LoadFile(*path, name) : nullptr;
});

}  // namespace engine
