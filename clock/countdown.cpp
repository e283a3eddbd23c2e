// The countdown's arithmetic: seconds left to the target, their whole hours
// and whole days (each truncated toward zero, so the counts stay at 0 for a
// whole hour or day past the target before they turn negative), and the
// reseeding of the generator with the seconds left.
#include "clock/countdown.h"

#include <cstdint>
#include <cstdio>

#include "platform/crt/calendar.h"
#include "platform/crt/random.h"

std::tm countdownTarget{};
char daysText[16] = {};
char hoursText[16] = {};

namespace {

// 31 December 1999, 23:59:59, a Friday, day 364 of the year. The daylight
// saving flag is left to mktime (-1): where summer time is in effect on that
// day (southern zones), a fixed "not in effect" would put the target an hour
// late.
void writeTarget(std::tm& target) {
    target.tm_sec = 59;
    target.tm_min = 59;
    target.tm_hour = 23;
    target.tm_mday = 31;
    target.tm_mon = 11;
    target.tm_year = 99;
    target.tm_wday = 5;
    target.tm_yday = 364;
    target.tm_isdst = -1;
}

// The workstation's calendar times were signed 32-bit seconds: the difference
// wraps as it did there.
std::int32_t secondsBetween(std::time_t from, std::time_t to) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from));
}

template <std::size_t size>
void writeNumber(char (&text)[size], std::int32_t number) {
    std::snprintf(text, size, "%d", static_cast<int>(number));
}

}  // namespace

void updateCountdown() {
    std::time_t now = 0;
    crt::time(&now);
    writeTarget(countdownTarget);
    std::time_t target = crt::mktime(&countdownTarget);
    std::int32_t secondsLeft = secondsBetween(now, target);

    double hoursLeft = secondsLeft / 3600.0;
    auto wholeHours = static_cast<std::int32_t>(hoursLeft);
    crt::srand(static_cast<unsigned>(secondsLeft));
    double daysLeft = hoursLeft / 24.0;
    auto wholeDays = static_cast<std::int32_t>(daysLeft);

    writeNumber(daysText, wholeDays);
    writeNumber(hoursText, wholeHours);
}
