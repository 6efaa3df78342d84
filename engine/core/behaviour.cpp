/*
 * Implements enabling, routines and delayed calls for behaviours, mostly by passing them to the
 * current Runtime with this as the owner. It also keeps the process-wide table of per-frame hooks
 * by class.
 */
#include "engine/core/behaviour.h"

#include <unordered_map>

#include "engine/core/behaviour_hooks.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

namespace {
std::unordered_map<std::type_index, uint8_t>& HookTable() {
    // A local static is built on first use, so hooks can be recorded even while other files'
    // statics are being initialized.
    static std::unordered_map<std::type_index, uint8_t> table;
    return table;
}
}  // namespace

void detail::RecordHooks(std::type_index type, uint8_t hooks) { HookTable()[type] = hooks; }

uint8_t detail::RecordedHooks(std::type_index type) {
    auto it = HookTable().find(type);
    // An unrecorded class counts as using every hook: an empty call per frame is harmless, a
    // missed Update is not.
    return it == HookTable().end() ? uint8_t{Behaviour::kAllHooks} : it->second;
}

void Behaviour::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    // Before awakening or while the object is inactive only the flag changes, and the runtime is
    // not told.
    if (IsDestroying() || !awoken() || !gameObject()->activeInHierarchy()) return;
    Runtime& rt = Runtime::Current();
    if (value) rt.EnableBehaviour(this);
    else rt.DisableBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && awoken() && !IsDestroying() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    if (FailIf(!gameObject()->activeInHierarchy() || IsDestroying(), this, "StartRoutine", "the object is inactive",
               "routine '" + name + "'"))
        return {};
    return Runtime::Current().routines().Start(this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(const std::string& name) { Runtime::Current().routines().Stop(this, name); }

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    // The handle does not keep the routine alive; once the task is gone, lock gives null and
    // nothing happens.
    if (auto task = handle.lock()) task->stopped = true;
}

void Behaviour::StopAllRoutines() { Runtime::Current().routines().StopAll(this); }

void Behaviour::Invoke(const std::string& method, float delay) { InvokeRepeating(method, delay, 0.f); }

void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    // The due time is absolute: at clock time 10 a delay of 2 is stored as 12.
    Runtime::Current().invokes().Add(this, method, Runtime::Current().clock.time + delay, repeatRate);
}

// A null name stands for all of this behaviour's pending calls; the overloads with a name pass its
// address.
void Behaviour::CancelInvoke() { Runtime::Current().invokes().Cancel(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { Runtime::Current().invokes().Cancel(this, &method); }
bool Behaviour::IsInvoking() const { return Runtime::Current().invokes().Pending(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const {
    return Runtime::Current().invokes().Pending(this, &method);
}

}  // namespace engine
