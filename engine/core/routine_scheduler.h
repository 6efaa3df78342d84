#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

namespace detail {
struct RoutineTask {
    Ref<Behaviour> owner;
    Behaviour* ownerRaw = nullptr;
    std::string name;
    Routine root;
    Routine::Handle leaf;
    RoutineWait wait;
    bool done = false;
    bool stopped = false;
    bool running = false;
};
}  // namespace detail

// Runs the routines of one runtime: resumes each at the phase its wait asks for, in start order.
class RoutineScheduler {
public:
    RoutineHandle Start(Behaviour* owner, std::string name, Routine routine);
    void Stop(const Behaviour* owner, const std::string& name);
    void StopAll(const Behaviour* owner);
    void Resume(WaitKind phase);
    // Drops finished and stopped tasks that are not running.
    void Collect();
    size_t count() const { return tasks_.size(); }
    void Clear() { tasks_.clear(); }
    ~RoutineScheduler();

private:
    void Step(detail::RoutineTask& task);
    bool Due(const detail::RoutineTask& task, WaitKind phase) const;
    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
};

}  // namespace engine
