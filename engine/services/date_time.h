#pragma once
#include <compare>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// "Sunday" … "Saturday".
const char* DayOfWeekName(DayOfWeek day);

// A calendar date and time of day as the device's clock shows it (local time, no zone).
struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;

    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;  // 1..366
    DateTime date() const;  // the same day at midnight
    // Carried across days, months and years.
    DateTime AddSeconds(long long seconds) const;
    DateTime AddDays(int days) const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
