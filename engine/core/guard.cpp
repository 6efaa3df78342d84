/*
 * Failure messages are composed and logged here in one shape. FailureText joins the class name
 * from ClassName with the location from ObjectPath, and FailIf sends the result to
 * Debug::LogError. FailIf hands its condition back, so a caller can log and return in one if
 * statement.
 */
#include "engine/core/guard.h"

#include <charconv>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

std::string ClassName(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter. On failure it
    // returns null, so the status is tested before the text is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? readable.get() : mangled;
    // The search starts at the first '<' so that colons inside template arguments do not count:
    // "engine::Foo<engine::Bar>" gives "Foo<engine::Bar>". Without a '<' the whole name is
    // searched.
    const auto colons = name.rfind("::", name.find('<'));
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string ObjectPath(const Object* object) {
    if (!object) return "null";
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    if (auto* c = dynamic_cast<const Component*>(object)) go = c->gameObject();
    // Objects that are neither scene objects nor components have no path, just their own name.
    if (!go) return object->name;
    std::string path = go->name;
    for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return go->scene() ? go->scene()->name + "/" + path : path;
}

std::string FailureText(const Object* where, std::string_view method, std::string_view problem) {
    // A null where is allowed: FailureText(nullptr, "Load", "bad size") gives "engine.Load on
    // 'null': bad size".
    std::string text = where ? ClassName(*where) : std::string("engine");
    text.append(".").append(method).append(" on '").append(ObjectPath(where)).append("': ").append(problem);
    return text;
}

bool FailIf(bool cond, const Object* where, std::string_view method, std::string_view problem) {
    if (cond) Debug::LogError(FailureText(where, method, problem), const_cast<Object*>(where));
    return cond;
}

bool FailIf(bool cond, const Object* where, std::string_view method, std::string_view problem,
            std::string_view got) {
    // Tested first so that no text is built when the check passes.
    if (!cond) return false;
    std::string text(problem);
    return FailIf(cond, where, method, text.append(", got ").append(got));
}

namespace {
template <class F>
std::string Shortest(F value) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no terminator, so the end comes from result.ptr.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
}  // namespace

std::string NumberText(float value) { return Shortest(value); }
std::string NumberText(double value) { return Shortest(value); }

}  // namespace engine
