/*
 * Turns a period into an absolute end, in seconds or frames, and answers queries by comparing that
 * end with the clock, so nothing has to tick in between.
 */
#include "game/core/timer.h"

#include "engine/core/time.h"
#include "engine/math/random.h"

namespace game {

float Timer::FloatRange::Get() const {
    // Relies on the integer Range leaving out its upper bound: an index equal to size() would read
    // past the pool.
    return pool.empty() ? 0.f : pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
}

int Timer::IntRange::Get() const {
    return pool.empty() ? 0 : pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
}

void Timer::Set() {
    set = true;
    // The end is fixed here, so changing time later has no effect until the next Set. At clock 10
    // with a period of 2.5, Over turns true at 12.5.
    endTime_ = engine::Time::time() + time;
}

void Timer::Set(float period) {
    time = period;
    Set();
}

void Timer::SetFrame() { endFrame_ = engine::Time::frameCount() + frame; }

void Timer::SetFrame(int period) {
    frame = period;
    SetFrame();
}

bool Timer::Over() {
    if (engine::Time::time() < endTime_) return false;
    set = false;
    return true;
}

bool Timer::FrameOver() {
    if (engine::Time::frameCount() < endFrame_) return false;
    set = false;
    return true;
}

int Timer::frames() const { return endFrame_ - engine::Time::frameCount(); }

float Timer::RealTime() const { return endTime_ - engine::Time::time(); }

}  // namespace game
