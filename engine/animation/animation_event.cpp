/*
 * Reads timed method calls from JSON, checks their times against a length and calls those a
 * playback step has passed. ParseAnimationEvent checks one object's shape but not its time range,
 * which needs the clip or state length and so waits for ValidateAnimationEvents.
 * FireAnimationEvents works in unwrapped play time and places a looping event once in each cycle
 * the step touches. The called methods may destroy the target, so its Ref is tested again before
 * it is used.
 */
#include "engine/animation/animation_event.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation_content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

// A frame that spans more loops than this (a tiny clip at a huge speed) fires the last ones only, so it ends.
constexpr double kMaxLoopsPerStep = 64;

float FiniteFloat(const nlohmann::json& j, const std::string& where) {
    float value = JsonFloat(j, where);
    RequireFinite(value, where);
    return value;
}

Value ValueFromJson(const nlohmann::json& j) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Must come before the is_number test, which integers pass too: 3 is passed on as an int, 3.5
    // as a float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return FiniteFloat(j, "argument");
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
        return Vector3(FiniteFloat(j[0], "argument[0]"), FiniteFloat(j[1], "argument[1]"), FiniteFloat(j[2], "argument[2]"));
    throw std::runtime_error("argument: expected a number, string, boolean or [x, y, z]");
}

void Call(GameObject& target, const AnimationEvent& e) {
    Ref<GameObject> alive(&target);
    bool received = false;
    // Walks by index and reads the size again on each pass, because a called method may change the
    // component list or destroy target. The |= still makes the call once a receiver is found, so
    // later components get the event as well.
    for (size_t i = 0; alive && i < target.components().size(); ++i)
        received |= TypeRegistry::Call(*target.components()[i], e.functionName, e.argument);
    if (alive && !received)
        Debug::LogWarning("animation event '" + e.functionName + "' has no receiver on " + target.name, &target);
}

}  // namespace

AnimationEvent ParseAnimationEvent(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("expected an event object");
    RequireKnownKeys(j, {"time", "function", "argument"});
    AnimationEvent e;
    if (!j.contains("function") || !j["function"].is_string()) throw std::runtime_error("function: expected a name");
    e.functionName = j["function"].get<std::string>();
    if (j.contains("time")) e.time = JsonFloat(j["time"], "time");
    if (j.contains("argument")) e.argument = ValueFromJson(j["argument"]);
    return e;
}

void ValidateAnimationEvents(const std::vector<AnimationEvent>& events, float length) {
    for (size_t i = 0; i < events.size(); ++i)
        RequireBetween(events[i].time, 0.f, length, "events[" + std::to_string(i) + "].time");
}

void FireAnimationEvents(GameObject& target, const std::vector<AnimationEvent>& events, double from, double to,
                         float length, bool loop, bool includeFrom) {
    // A step that runs backwards has to < from and calls nothing.
    if (events.empty() || !std::isfinite(from) || !std::isfinite(to) || to < from || !(length > 0.f)) return;
    Ref<GameObject> alive(&target);
    // Cycle numbers count whole lengths since play time 0. With length 2, a step from 3.5 to 4.5
    // covers cycles 1 and 2; an event at 0.25 falls at 2.25, already past, and at 4.25, which is
    // called.
    double last = loop ? std::floor(to / length) : 0.0;
    if (!std::isfinite(last)) return;
    double first = loop ? std::max(std::floor(from / length), last - kMaxLoopsPerStep) : 0.0;
    int loops = static_cast<int>(last - first);
    for (int i = 0; i <= loops; ++i) {
        double cycle = first + i;
        for (const AnimationEvent& e : events) {
            if (loop && e.time >= length) continue;  // the same instant as the next cycle's start
            double at = cycle * static_cast<double>(length) + e.time;
            // The start is left out by default because the step before ended there and has already
            // called an event at that instant.
            bool after = at > from || (includeFrom && at == from);
            if (after && at <= to && alive) Call(target, e);
        }
    }
}

}  // namespace engine
