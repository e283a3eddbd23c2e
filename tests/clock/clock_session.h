// What every ORVCLOCK scenario test starts from: a fresh headless desktop
// with its virtual clock, a known time zone, the program's globals as they
// are at start (empty texts, flags 0, the generator at its start seed 1),
// and helpers that find the program's windows by their template ids (they
// have no titles to find them by).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"

class ClockWindow;

// Sets TZ for the life of the object and puts the previous value back.
class TimeZone {
  public:
    explicit TimeZone(const char* zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> previous;
};

// A wall-clock moment, as a person reads it in the zone.
struct LocalMoment {
    int year, month, day, hour, minute, second;
};

// The calendar time of a local moment in a zone whose offset from UTC at
// that moment is utcOffsetSeconds (east positive).
std::time_t calendarTimeOf(const LocalMoment& moment, long utcOffsetSeconds);

// The first value of the C standard's sample generator after seeding it.
int firstSampleValue(std::uint32_t seed);
// The value after that.
int secondSampleValue(std::uint32_t seed);

class ClockSession {
  public:
    explicit ClockSession(const char* zone = "UTC");
    ~ClockSession();

    // Starts the program as its entry does: the strip, built with no owner.
    ClockWindow& startClock();

    // The strip's, the about windows' and the Magic 8-Ball windows' frames.
    static constexpr unsigned stripTemplate = 256;
    static constexpr unsigned aboutTemplate = 257;
    static constexpr unsigned eightBallTemplate = 258;
    std::vector<pm::Handle> openWindows(unsigned templateId) const;
    // The one open window of the template; fails the test when there is not exactly one.
    pm::Handle onlyWindow(unsigned templateId) const;
    std::string fieldText(unsigned templateId, unsigned controlId) const;

    TimeZone timeZone;
    headless::Desktop desktop;
    ClockWindow* strip = nullptr;
};
