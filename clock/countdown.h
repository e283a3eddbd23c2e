// The countdown: how long it is until the last second of 1999, 31 December
// 1999, 23:59:59 local time, as two decimal texts, the whole days left and
// the total whole hours left (the hours are not what is left beside the
// days). Each refresh also reseeds the runtime's pseudo-random generator with
// the seconds left, so the about and Magic 8-Ball pickers depend on the
// moment of the clock's last refresh.
#pragma once

#include <ctime>

// The moment counted down to, as the broken-down local time handed to mktime;
// rewritten whole on every refresh, so mktime's normalising does not carry over.
extern std::tm countdownTarget;

// The whole days and the total whole hours left at the last refresh, signed
// decimal, NUL-terminated; empty until the first refresh.
extern char daysText[16];
extern char hoursText[16];

// Recomputes daysText and hoursText for the current calendar time and
// reseeds the generator with the seconds left.
void updateCountdown();
