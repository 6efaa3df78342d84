#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineTask;
}

// A routine body: a coroutine that suspends on the waits below. Awaiting another Routine runs it to its end.
class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    bool running() const;
    std::shared_ptr<detail::RoutineTask> lock() const { return task_.lock(); }

private:
    std::weak_ptr<detail::RoutineTask> task_;
};

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, PhysicsStep, EndOfFrame, Until };

namespace detail {
struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;  // clock value for timed waits
    int frame = 0;     // frame of suspension
    std::function<bool()> predicate;
};
void Suspend(Routine::Handle h, WaitKind kind, double until = 0, std::function<bool()> predicate = {});

template <WaitKind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { Suspend(h, K); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await NextFrame{};
using NextFrame = detail::SimpleWait<WaitKind::NextFrame>;
// co_await NextPhysicsStep{};
using NextPhysicsStep = detail::SimpleWait<WaitKind::PhysicsStep>;
// co_await EndOfFrame{};   (runs even at time scale 0)
using EndOfFrame = detail::SimpleWait<WaitKind::EndOfFrame>;

// co_await WaitForSeconds{2};  scaled time; never ends at time scale 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime{2};  unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil{[&]{ return ready; }};  checked once a frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
