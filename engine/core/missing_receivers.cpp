/*
 * A by-name call that reached no method ends up in Report, which builds the error text and logs
 * it. A process-wide switch decides whether ordinary misses count, and a handler stored with it
 * can be told of them as well. SwitchOn sets both and SwitchOff clears both.
 */
#include "engine/core/missing_receivers.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so SwitchOn also works during the static
// initialisation of another source file.
std::function<void(const std::string&)>& Uncaught() {
    static std::function<void(const std::string&)> uncaught;
    return uncaught;
}
bool g_on = false;

// The classes a call by name asked: every component of an object, or the one component.
std::string Asked(const Object& target) {
    const auto* go = dynamic_cast<const GameObject*>(&target);
    if (!go) return ClassName(target);
    std::string names;
    for (auto& c : go->components()) names += (names.empty() ? "" : ", ") + ClassName(*c);
    return names;
}
}  // namespace

void MissingReceivers::SwitchOn(std::function<void(const std::string&)> uncaught) {
    g_on = true;
    Uncaught() = std::move(uncaught);
}

void MissingReceivers::SwitchOff() {
    g_on = false;
    // Dropping the handler also releases whatever it had captured.
    Uncaught() = nullptr;
}

bool MissingReceivers::on() { return g_on; }

void MissingReceivers::Report(const Object& target, std::string_view call, std::string_view method,
                              bool evenWhenOff) {
    if (!g_on && !evenWhenOff) return;
    std::string problem = "no method '";
    problem.append(method).append("' in Reflect, got ").append(Asked(target));
    const std::string text = FailureText(&target, call, problem);
    // evenWhenOff does not bring in the handler, which needs the switch on. The handler is tested
    // because calling an empty std::function throws. It runs before the log line, so if it throws,
    // nothing is logged.
    if (g_on && !LogCapture::Active() && Uncaught()) Uncaught()(text);
    Debug::LogError(text, const_cast<Object*>(&target));
}

}  // namespace engine
