/*
 * Named calls wait in one list with their due times until RunDue makes them through TypeRegistry.
 * Cancel only marks entries, and RunDue erases them after its loop, so a called method may add or
 * cancel calls without shifting the indices in use.
 */
#include "engine/core/invoke_scheduler.h"

#include "engine/core/behaviour.h"
#include "engine/core/missing_receivers.h"
#include "engine/core/reflection.h"

namespace engine {

void InvokeScheduler::Add(Behaviour* owner, std::string method, double due, float repeatRate) {
    entries_.push_back({Ref<Behaviour>(owner), owner, std::move(method), due, repeatRate});
}

// A null method matches every entry of the owner.
void InvokeScheduler::Cancel(const Behaviour* owner, const std::string* method) {
    for (auto& e : entries_)
        if (e.ownerRaw == owner && (!method || e.method == *method)) e.cancelled = true;
}

bool InvokeScheduler::Pending(const Behaviour* owner, const std::string* method) const {
    for (const auto& e : entries_)
        if (!e.cancelled && e.owner && e.ownerRaw == owner && (!method || e.method == *method)) return true;
    return false;
}

void InvokeScheduler::RunDue(double now) {
    // Calls added while running wait for the next frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The small tolerance lets a call run on time despite rounding: due 1.0000005 runs at now
        // 1.0.
        if (entries_[i].cancelled || !entries_[i].owner || entries_[i].due > now + 1e-6) continue;
        // A copy, because the called method may Add and reallocate entries_.
        Entry entry = entries_[i];
        // Done before the call, so a method that cancels its own repetition stays cancelled. The
        // next time counts from the old due time, not from now: due 1 with rate 0.5 becomes 1.5
        // even when run at 1.1, so delays do not add up.
        if (entry.repeatRate > 0.f) entries_[i].due += entry.repeatRate;
        else entries_[i].cancelled = true;
        Behaviour* target = entry.owner.get();
        if (target->IsDestroying()) continue;
        if (!TypeRegistry::Call(*target, entry.method, {}))
            MissingReceivers::Report(*target, "Invoke", entry.method, true);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace engine
