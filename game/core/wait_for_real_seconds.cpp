/*
 * Fixes the end time at construction and leaves the suspension to an engine::WaitUntil whose
 * predicate compares the real-time clock with it.
 */
#include "game/core/wait_for_real_seconds.h"

#include "engine/core/time.h"

namespace game {

WaitForRealSeconds::WaitForRealSeconds(float seconds) : endTime_(engine::Time::realtimeSinceStartup() + seconds) {}

void WaitForRealSeconds::await_suspend(engine::Routine::Handle h) const {
    // The end is captured by value, so the predicate doesn't depend on this object staying alive.
    engine::WaitUntil{[end = endTime_] { return engine::Time::realtimeSinceStartup() >= end; }}.await_suspend(h);
}

}  // namespace game
