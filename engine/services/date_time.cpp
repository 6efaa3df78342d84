/*
 * Does calendar arithmetic by turning the fields into a std::chrono local time and back. Day and
 * Instant go one way, FromInstant the other, and the Add methods shift the value in between. No
 * time zone takes part, so a day is always 24 hours.
 */
#include "engine/services/date_time.h"

#include <chrono>

namespace engine {

namespace {
using namespace std::chrono;

local_days Day(const DateTime& t) { return local_days{year{t.year} / t.month / t.day}; }

local_days NewYearsDay(int y) { return local_days{year{y} / January / 1}; }

local_seconds Instant(const DateTime& t) { return Day(t) + hours{t.hour} + minutes{t.minute} + seconds{t.second}; }

DateTime FromInstant(local_seconds instant) {
    // floor, not a cast, keeps the time of day positive before 1970: one second before the epoch
    // becomes 1969-12-31 23:59:59.
    local_days day = floor<days>(instant);
    year_month_day ymd{day};
    hh_mm_ss time{instant - day};
    DateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(time.hours().count());
    t.minute = static_cast<int>(time.minutes().count());
    t.second = static_cast<int>(time.seconds().count());
    return t;
}
}  // namespace

const char* DayOfWeekName(DayOfWeek day) {
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[static_cast<int>(day)];
}

// c_encoding counts from Sunday as 0, the order of DayOfWeek.
DayOfWeek DateTime::dayOfWeek() const { return static_cast<DayOfWeek>(weekday{Day(*this)}.c_encoding()); }

int DateTime::dayOfYear() const {
    // January 1 is day 1, hence the + 1; 1 March 2024 is 60 days later, so 61.
    return static_cast<int>((Day(*this) - NewYearsDay(year)).count()) + 1;
}

DateTime DateTime::date() const { return {year, month, day}; }

DateTime DateTime::AddSeconds(long long count) const { return FromInstant(Instant(*this) + seconds{count}); }

DateTime DateTime::AddDays(int count) const { return FromInstant(Instant(*this) + days{count}); }

}  // namespace engine
