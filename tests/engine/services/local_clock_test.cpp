/*
 * Checks the calendar arithmetic of DateTime and the clock that game code reads the date from. The
 * DateTime tests compare fixed dates with known results. The LocalClock tests replace the device's
 * time with SetTestTime and look at it both directly and through a component that reads it once a
 * frame, then check that the replacement ends with its runtime.
 */
#include "engine/services/local_clock.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine_test {
namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::LocalClock;

// Reads the date once a frame, as a daily offer would.
class DateReader : public engine::Behaviour {
public:
    DateTime seen;
    void Update() override { seen = LocalClock::Today(); }
};

TEST(DateTime, WeekdayAndDayOfTheYear) {
    // Days of the year count from 1. 29 February 2024 is 31 + 29 = 60, and 1 March 2023 is 31 + 28
    // + 1 = 60, so the same number falls on different dates in leap and common years.
    const struct {
        DateTime date;
        DayOfWeek weekday;
        int dayOfYear;
    } cases[] = {
        {{2026, 12, 30}, DayOfWeek::Wednesday, 364},
        {{2024, 2, 29}, DayOfWeek::Thursday, 60},
        {{2023, 3, 1}, DayOfWeek::Wednesday, 60},
        {{2024, 12, 31}, DayOfWeek::Tuesday, 366},
        {{2000, 1, 1}, DayOfWeek::Saturday, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        EXPECT_EQ(c.date.dayOfWeek(), c.weekday);
        EXPECT_EQ(c.date.dayOfYear(), c.dayOfYear);
    }
    EXPECT_STREQ(engine::DayOfWeekName(DayOfWeek::Sunday), "Sunday");
    EXPECT_STREQ(engine::DayOfWeekName(DayOfWeek::Saturday), "Saturday");
}

TEST(DateTime, AddingCarriesAcrossDaysMonthsAndYears) {
    EXPECT_EQ((DateTime{2026, 2, 28, 23, 59, 59}.AddSeconds(1)), (DateTime{2026, 3, 1, 0, 0, 0}));
    EXPECT_EQ((DateTime{2024, 12, 31, 12, 0, 0}.AddDays(1)), (DateTime{2025, 1, 1, 12, 0, 0}));
    // 30 - 31 leaves -1 second, which has to borrow through minute, hour, day, month and year.
    EXPECT_EQ((DateTime{2025, 1, 1, 0, 0, 30}.AddSeconds(-31)), (DateTime{2024, 12, 31, 23, 59, 59}));
    EXPECT_EQ((DateTime{2025, 3, 10, 8, 30, 5}.date()), (DateTime{2025, 3, 10}));
    // A date given without a time is midnight, so one second past it already compares as later.
    EXPECT_LT((DateTime{2025, 1, 1}), (DateTime{2025, 1, 1, 0, 0, 1}));
}

TEST(LocalClock, TestClockMovedToTheNextDayChangesTodayEverywhere) {
    engine::Runtime rt;
    auto* reader = engine::GameObject::Create("Offer")->AddComponent<DateReader>();
    const DateTime evening{2024, 12, 31, 23, 59, 30};
    LocalClock::SetTestTime(evening);
    rt.RunFrames(1);
    EXPECT_EQ(reader->seen, (DateTime{2024, 12, 31}));
    EXPECT_EQ(LocalClock::Now(), evening);

    LocalClock::SetTestTime(evening.AddDays(1));
    // The reader holds the old date until its Update runs again.
    rt.RunFrames(1);
    EXPECT_EQ(reader->seen, (DateTime{2025, 1, 1}));
    EXPECT_EQ(LocalClock::Today(), (DateTime{2025, 1, 1}));
    EXPECT_EQ(LocalClock::Today().dayOfYear(), 1);
    EXPECT_EQ(LocalClock::Now().dayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(LocalClock::Now(), (DateTime{2025, 1, 1, 23, 59, 30}));
}

TEST(LocalClock, NewRuntimeShowsTheDeviceClock) {
    {
        engine::Runtime rt;
        // 1999 lies below the year checked afterwards, so a test time that outlived its runtime
        // would be noticed.
        LocalClock::SetTestTime({1999, 5, 5});
    }
    engine::Runtime rt;
    EXPECT_GT(LocalClock::Now().year, 2000);
    EXPECT_EQ(LocalClock::Today(), LocalClock::Now().date());
}

}  // namespace
}  // namespace engine_test
