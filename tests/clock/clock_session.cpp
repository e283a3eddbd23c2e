// The scenario tests' starting point and helpers (see clock_session.h).
#include "clock_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "clock/about_window.h"
#include "clock/clock_window.h"
#include "clock/countdown.h"
#include "clock/eight_ball_window.h"
#include "platform/classlib/iapp.h"
#include "platform/crt/random.h"

// Gives each scenario test a known state to start from: it sets the process's time zone, clears
// the program's globals and reseeds the generator, and once startClock has built the strip it
// finds windows by template id. The zone is a member declared before the desktop, so it is in
// force before the desktop exists and is put back only after the desktop is gone. The globals
// outlive a session, so a case that counts on start values needs a session of its own.
TimeZone::TimeZone(const char* zone) {
    if (const char* current = std::getenv("TZ")) previous = current;
    setenv("TZ", zone, 1);
    tzset();
}

TimeZone::~TimeZone() {
    if (previous) {
        setenv("TZ", previous->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// timegm reads the fields as UTC whatever TZ says, so taking off the offset gives the true moment:
// 23:00 at 39600 seconds east is 12:00 UTC.
std::time_t calendarTimeOf(const LocalMoment& moment, long utcOffsetSeconds) {
    std::tm fields{};
    fields.tm_year = moment.year - 1900;
    fields.tm_mon = moment.month - 1;
    fields.tm_mday = moment.day;
    fields.tm_hour = moment.hour;
    fields.tm_min = moment.minute;
    fields.tm_sec = moment.second;
    return timegm(&fields) - utcOffsetSeconds;
}

namespace {

std::uint32_t nextSampleSeed(std::uint32_t seed) { return seed * 1103515245u + 12345u; }
int sampleValue(std::uint32_t seed) { return static_cast<int>((seed >> 16) & 0x7FFF); }

}  // namespace

// From seed 1 the next state is 1103527590, whose bits 16 to 30 give 16838.
int firstSampleValue(std::uint32_t seed) { return sampleValue(nextSampleSeed(seed)); }
int secondSampleValue(std::uint32_t seed) { return sampleValue(nextSampleSeed(nextSampleSeed(seed))); }

ClockSession::ClockSession(const char* zone) : timeZone(zone) {
    // The runtime's time reads the model's (here the virtual) clock once the
    // application object exists.
    ICurrentApplication::current();
    countdownTarget = std::tm{};
    std::memset(daysText, 0, sizeof daysText);
    std::memset(hoursText, 0, sizeof hoursText);
    std::memset(reasonText, 0, sizeof reasonText);
    std::memset(answerText, 0, sizeof answerText);
    aboutOpen = 0;
    eightBallOpen = 0;
    crt::srand(1);
}

ClockSession::~ClockSession() = default;

ClockWindow& ClockSession::startClock() {
    strip = new ClockWindow(nullptr);
    desktop.settle();
    return *strip;
}

std::vector<pm::Handle> ClockSession::openWindows(unsigned templateId) const {
    std::vector<pm::Handle> found;
    for (pm::Handle window : desktop.windows()) {
        if (pm::windowId(window) == templateId) found.push_back(window);
    }
    return found;
}

// EXPECT_EQ does not stop the test, so the caller still gets a handle: the null one for no window,
// the first found for several.
pm::Handle ClockSession::onlyWindow(unsigned templateId) const {
    std::vector<pm::Handle> found = openWindows(templateId);
    EXPECT_EQ(found.size(), 1u) << "windows of template " << templateId;
    return found.empty() ? pm::NullHandle : found.front();
}

std::string ClockSession::fieldText(unsigned templateId, unsigned controlId) const {
    return desktop.text(desktop.control(onlyWindow(templateId), controlId));
}
