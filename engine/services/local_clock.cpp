/*
 * Gives the local date and time, from the device or from a test time kept in the current runtime's
 * module. Today goes through Now, so a test time governs both.
 */
#include "engine/services/local_clock.h"

#include <ctime>
#include <optional>

#include "engine/core/runtime.h"

namespace engine {

namespace {
struct LocalClockState : RuntimeModule {
    std::optional<DateTime> testTime;
};

DateTime DeviceNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 2 mean March 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
}  // namespace

DateTime LocalClock::Now() {
    const auto& test = Runtime::Current().Module<LocalClockState>().testTime;
    return test ? *test : DeviceNow();
}

DateTime LocalClock::Today() { return Now().date(); }

void LocalClock::SetTestTime(const DateTime& time) { Runtime::Current().Module<LocalClockState>().testTime = time; }

}  // namespace engine
