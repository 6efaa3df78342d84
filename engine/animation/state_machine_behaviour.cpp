/*
 * Keeps a map from behaviour name to factory, filled through Register and read by Create.
 */
#include "engine/animation/state_machine_behaviour.h"

#include <map>

namespace engine {
namespace {
// A function-local static is built on first use, so registration from another source file's static
// initialiser finds a live map.
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory> factories;
    return factories;
}
}  // namespace

bool StateMachineBehaviour::Register(const std::string& name, Factory factory) {
    Factories()[name] = std::move(factory);
    return true;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace engine
