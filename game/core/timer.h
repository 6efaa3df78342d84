#pragma once
#include <vector>

#include "engine/core/reflection.h"

namespace game {

// A countdown against the game clock (scaled time) or the frame counter.
class Timer {
public:
    // Pools of values a period is drawn from.
    struct FloatRange {
        std::vector<float> pool;
        // 0 for an empty pool.
        float Get() const;
        static void Reflect(engine::Reflection<FloatRange>& r) { r.Field("pool", &FloatRange::pool); }
    };
    struct IntRange {
        std::vector<int> pool;
        // 0 for an empty pool.
        int Get() const;
        static void Reflect(engine::Reflection<IntRange>& r) { r.Field("pool", &IntRange::pool); }
    };

    float time = 0.f;  // period in seconds
    int frame = 0;     // period in frames
    bool set = false;  // from Set until the timer has been seen to expire

    Timer() = default;
    Timer(float timeDelayed, int frameDelayed) : time(timeDelayed), frame(frameDelayed) {}

    void Set();
    void Set(float period);
    void SetFrame();
    void SetFrame(int period);

    // True once the clock has reached the end (clears set). A timer never set is over at once.
    bool Over();
    bool FrameOver();

    int secs() const { return static_cast<int>(time); }
    // Frames left; negative once past.
    int frames() const;
    // Seconds of game clock left before the timer is over; negative once past.
    float RealTime() const;

    static void Reflect(engine::Reflection<Timer>& r) { r.Field("time", &Timer::time).Field("frame", &Timer::frame); }

private:
    float endTime_ = 0.f;
    int endFrame_ = 0;
};

}  // namespace game
