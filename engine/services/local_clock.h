#pragma once
#include "engine/services/date_time.h"

namespace engine {

// The device's local date and time, for daily offers, rewards and cool-downs. Tests set the time it shows.
class LocalClock {
public:
    static DateTime Now();
    static DateTime Today();  // now, at midnight
    // From now on the clock shows this time and stands still until set again; every new runtime starts on the
    // device's clock.
    static void SetTestTime(const DateTime& time);
};

}  // namespace engine
