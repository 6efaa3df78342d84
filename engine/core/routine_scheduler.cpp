/*
 * Keeps started coroutines in one list and resumes each when the wait it recorded falls due. Start
 * runs a body at once, up to its first suspension; later Resume calls, made at set points of a
 * frame, step the tasks that Due accepts. Stopping only marks a task, and Collect erases it once
 * it is not running.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/behaviour.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// Clock comparisons allow for the rounding of summed frame times.
constexpr double kClockSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() { tasks_.clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    if (!routine.handle()) return {};
    auto task = std::make_shared<detail::RoutineTask>();
    task->owner = Ref<Behaviour>(owner);
    task->ownerRaw = owner;
    task->name = std::move(name);
    task->root = std::move(routine);
    task->root.handle().promise().task = task.get();
    task->leaf = task->root.handle();
    // Listed before the first Step, so a Stop called from inside the body already finds its own
    // task.
    tasks_.push_back(task);
    Step(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Step(detail::RoutineTask& task) {
    task.running = true;
    task.leaf.resume();
    task.running = false;
}

void RoutineScheduler::Stop(const Behaviour* owner, const std::string& name) {
    for (auto& t : tasks_)
        if (t->ownerRaw == owner && t->name == name) t->stopped = true;
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& t : tasks_)
        if (t->ownerRaw == owner) t->stopped = true;
}

bool RoutineScheduler::Due(const detail::RoutineTask& task, WaitKind phase) const {
    const Runtime::Clock& clock = Runtime::Current().clock;
    const detail::RoutineWait& w = task.wait;
    // These two phases skip the frame check below, so a routine can take several physics steps
    // within one frame.
    if (phase == WaitKind::PhysicsStep || phase == WaitKind::EndOfFrame) return w.kind == phase;
    // A wait begun in frame 10 is first considered in frame 11.
    if (w.frame >= clock.frameCount) return false;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return clock.time + kClockSlack >= w.until;
        case WaitKind::RealSeconds: return clock.realtime + kClockSlack >= w.until;
        case WaitKind::Until: return w.predicate();
        default: return false;
    }
}

void RoutineScheduler::Resume(WaitKind phase) {
    // Routines started or suspended during this pass wait for the next one.
    size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        // The shared copy keeps the task alive during its step, and indexing stays valid when
        // Start grows the vector.
        auto task = tasks_[i];
        if (task->done || task->stopped || task->running || !task->owner) continue;
        if (!Due(*task, phase)) continue;
        // Cleared before the step, because the body records its next wait while it runs.
        task->wait = {};
        Step(*task);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    std::erase_if(tasks_, [](const std::shared_ptr<detail::RoutineTask>& t) {
        return !t->running && (t->done || t->stopped || !t->owner);
    });
}

}  // namespace engine
