// The replaceable calendar-time source of the runtime (see calendar.h).
#include "platform/crt/calendar.h"

namespace crt {
namespace {

constinit CalendarSource calendarSource = nullptr;

}  // namespace

std::time_t time(std::time_t* out) {
    std::time_t now = calendarSource != nullptr ? calendarSource() : std::time(nullptr);
    if (out != nullptr) *out = now;
    return now;
}

void setCalendarSource(CalendarSource source) { calendarSource = source; }

std::time_t mktime(std::tm* brokenDown) { return std::mktime(brokenDown); }

}  // namespace crt
