// The runtime's calendar time, read from a source that can be replaced: on
// screen the system's clock, under the headless desktop its virtual clock (the
// class library connects the source to the window-system model's clock).
#pragma once

#include <ctime>

namespace crt {

using CalendarSource = std::time_t (*)();

// The current calendar time from the source; also stored in *out when out is not null.
std::time_t time(std::time_t* out);
// nullptr restores the system's own time.
void setCalendarSource(CalendarSource source);
// The system's mktime: local broken-down time to calendar time, normalising the record.
std::time_t mktime(std::tm* brokenDown);

}  // namespace crt
