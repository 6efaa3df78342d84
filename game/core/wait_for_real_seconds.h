#pragma once
#include "engine/core/routine.h"

namespace game {

// co_await WaitForRealSeconds{s}: a wait in real time that ignores the time scale, measured from its creation.
class WaitForRealSeconds {
public:
    explicit WaitForRealSeconds(float seconds);

    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    float endTime_;
};

}  // namespace game
