/*
 * Runs nested routines as one task. Awaiting a child makes it the task's leaf, finishing it hands
 * control back to its parent, and a wait records on the shared task what the leaf is waiting for.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& p = self.promise();
    // The leaf must move to the parent before the parent runs, as it may suspend again at once. In
    // a stopped task the parent is not resumed.
    if (p.parent && p.task && !p.task->stopped) {
        p.task->leaf = p.parent;
        return p.parent;
    }
    // Only the outermost routine finishes the task.
    if (!p.parent && p.task) p.task->done = true;
    return std::noop_coroutine();
}

// An exception does not reach the awaiting routine: marking the task stopped makes the final
// awaiter end the whole chain.
void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("Routine '" + (task ? task->name : std::string()) + "' threw: " + what,
                    task ? task->owner.get() : nullptr);
    if (task) task->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the source ensures that the frame is destroyed only once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child joins the caller's task and remembers whom to resume; returning its handle runs it
// immediately.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) {
    promise_type& child = handle_.promise();
    child.task = awaiting.promise().task;
    child.parent = awaiting;
    if (child.task) child.task->leaf = handle_;
    return handle_;
}

bool RoutineHandle::running() const {
    // An expired task counts as not running.
    auto task = task_.lock();
    return task && !task->done && !task->stopped;
}

void detail::Suspend(Routine::Handle h, WaitKind kind, double until, std::function<bool()> predicate) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->wait.kind = kind;
    task->wait.until = until;
    task->wait.frame = Runtime::Current().clock.frameCount;
    task->wait.predicate = std::move(predicate);
    task->leaf = h;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // The deadline is absolute: 2 seconds begun at time 10 stores 12.
    detail::Suspend(h, WaitKind::ScaledSeconds, Runtime::Current().clock.time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, WaitKind::RealSeconds, Runtime::Current().clock.realtime + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, WaitKind::Until, 0, predicate);
}

}  // namespace engine
