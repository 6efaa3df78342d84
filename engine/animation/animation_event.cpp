#include "engine/animation/animation_event.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

Value ValueFromJson(const nlohmann::json& j) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
        return Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    throw std::runtime_error("argument: expected a number, string, boolean or [x, y, z]");
}

void Call(GameObject& target, const AnimationEvent& e) {
    Ref<GameObject> alive(&target);
    bool received = false;
    for (size_t i = 0; alive && i < target.components().size(); ++i)
        received |= TypeRegistry::Call(*target.components()[i], e.functionName, e.argument);
    if (alive && !received)
        Debug::LogWarning("animation event '" + e.functionName + "' has no receiver on " + target.name, &target);
}

}  // namespace

AnimationEvent ParseAnimationEvent(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("expected an event object");
    AnimationEvent e;
    if (!j.contains("function") || !j["function"].is_string()) throw std::runtime_error("function: expected a name");
    e.functionName = j["function"].get<std::string>();
    if (j.contains("time") && !j["time"].is_number()) throw std::runtime_error("time: expected a number");
    e.time = j.value("time", 0.f);
    if (e.time < 0.f) throw std::runtime_error("time: must not be negative");
    if (j.contains("argument")) e.argument = ValueFromJson(j["argument"]);
    return e;
}

void FireAnimationEvents(GameObject& target, const std::vector<AnimationEvent>& events, double from, double to,
                         float length, bool loop, bool includeFrom) {
    if (events.empty() || to < from || length <= 0.f) return;
    Ref<GameObject> alive(&target);
    long first = loop ? static_cast<long>(std::floor(from / length)) : 0;
    long last = loop ? static_cast<long>(std::floor(to / length)) : 0;
    for (long cycle = first; cycle <= last; ++cycle) {
        for (const AnimationEvent& e : events) {
            if (loop && e.time >= length) continue;  // the same instant as the next cycle's start
            double at = cycle * static_cast<double>(length) + e.time;
            bool after = at > from || (includeFrom && at == from);
            if (after && at <= to && alive) Call(target, e);
        }
    }
}

}  // namespace engine
