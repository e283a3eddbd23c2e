// ORVCLOCK's entry: puts up the clock strip and runs the event loop until the
// program's last window has closed. The program takes no arguments.
#include "clock/clock_window.h"
#include "platform/classlib/iapp.h"

int main() {
    new ClockWindow(nullptr);
    ICurrentApplication::current().run();
    return 0;
}
