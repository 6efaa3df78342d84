#pragma once
#include <concepts>
#include <string>
#include <string_view>

namespace engine {

class Object;

// The class of an object without its namespace ("NavMeshAgent", "GameObject").
std::string ClassName(const Object& object);
// Scene name, then the names from the root down ("Level1/Enemies/Soldier (2)"); a component gives its object's.
std::string ObjectPath(const Object* object);

// One shape for every failure message: "Type.Method on 'object path': problem[, got value]".
std::string FailureText(const Object* where, std::string_view method, std::string_view problem);

// Check, report, return: logs the failure as an error when cond holds and gives cond back.
//     if (FailIf(!Ready(), this, "SetDestination", "not on a navigation mesh")) return false;
bool FailIf(bool cond, const Object* where, std::string_view method, std::string_view problem);
bool FailIf(bool cond, const Object* where, std::string_view method, std::string_view problem,
            std::string_view got);
// The shortest text that reads back to the same number ("0", "2.5", "0.1").
std::string NumberText(float value);
std::string NumberText(double value);
template <class V>
    requires std::integral<V> || std::floating_point<V>
bool FailIf(bool cond, const Object* where, std::string_view method, std::string_view problem, V got) {
    if (!cond) return false;
    if constexpr (std::integral<V>) return FailIf(cond, where, method, problem, std::to_string(got));
    else return FailIf(cond, where, method, problem, NumberText(got));
}

}  // namespace engine
