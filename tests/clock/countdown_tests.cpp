// The countdown: the days and hours left to 31 December 1999, 23:59:59 local
// time, and the seed it leaves in the generator, at the moments that matter
// (a year and a month before, around the last day and hour, the target
// itself and the day after), in a zone without daylight saving, in one whose
// summer time is over by December, and in one where it is in effect on the
// last day of the year.
#include <gtest/gtest.h>

#include "clock/countdown.h"
#include "clock_session.h"
#include "platform/crt/random.h"

namespace {

struct CountdownCase {
    const char* name;
    LocalMoment moment;
    std::int32_t secondsLeft;
    const char* hours;
    const char* days;
};

const CountdownCase countdownCases[] = {
    {"a year before", {1999, 1, 1, 0, 0, 0}, 31535999, "8759", "364"},
    {"a month before", {1999, 12, 1, 0, 0, 0}, 2678399, "743", "30"},
    {"one whole day before", {1999, 12, 30, 23, 59, 59}, 86400, "24", "1"},
    {"the last day begins", {1999, 12, 31, 0, 0, 0}, 86399, "23", "0"},
    {"one whole hour before", {1999, 12, 31, 22, 59, 59}, 3600, "1", "0"},
    {"the last hour begins", {1999, 12, 31, 23, 0, 0}, 3599, "0", "0"},
    {"the target", {1999, 12, 31, 23, 59, 59}, 0, "0", "0"},
    {"a second after", {2000, 1, 1, 0, 0, 0}, -1, "0", "0"},
    {"an hour after", {2000, 1, 1, 0, 59, 59}, -3600, "-1", "0"},
    {"a day after", {2000, 1, 1, 23, 59, 59}, -86400, "-24", "-1"},
};

struct Zone {
    const char* name;
    long utcOffsetSeconds;  // on every moment of the table
};

const Zone zones[] = {
    {"UTC", 0},
    {"America/New_York", -5 * 3600},  // standard time in January and December
    {"Australia/Sydney", 11 * 3600},  // summer time in January and December
};

TEST(Countdown, DaysHoursAndSeedAtEachMomentInEveryZone) {
    for (const Zone& zone : zones) {
        for (const CountdownCase& row : countdownCases) {
            ClockSession session(zone.name);
            session.desktop.setCalendarTime(calendarTimeOf(row.moment, zone.utcOffsetSeconds));

            updateCountdown();

            std::string where = std::string(zone.name) + ", " + row.name;
            EXPECT_STREQ(hoursText, row.hours) << where;
            EXPECT_STREQ(daysText, row.days) << where;
            auto seed = static_cast<std::uint32_t>(row.secondsLeft);
            EXPECT_EQ(crt::rand(), firstSampleValue(seed)) << where;
            EXPECT_EQ(crt::rand(), secondSampleValue(seed)) << where;
        }
    }
}

TEST(Countdown, TargetIsWrittenWholeOnEveryRefresh) {
    // Whatever the record holds before (here another year, and summer time
    // declared not in effect), each refresh counts to the same moment.
    ClockSession session("Australia/Sydney");
    countdownTarget.tm_year = 150;
    countdownTarget.tm_mday = 1;
    countdownTarget.tm_isdst = 0;
    session.desktop.setCalendarTime(calendarTimeOf({1999, 12, 31, 23, 0, 0}, 11 * 3600));

    updateCountdown();

    EXPECT_STREQ(hoursText, "0");
    EXPECT_STREQ(daysText, "0");
    EXPECT_EQ(crt::rand(), firstSampleValue(3599));
    EXPECT_EQ(countdownTarget.tm_year, 99);
    EXPECT_EQ(countdownTarget.tm_mday, 31);
}

}  // namespace
