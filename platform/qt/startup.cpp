// The executables' start-up. Linked into KAVORIN and ORVCLOCK as an object, so
// that its static initialiser runs before the program's main: it has the
// program ignore SIGXFSZ, so that a write past a file-size limit fails with
// EFBIG and is reported as any failed write instead of killing the program;
// then, without a display, it says so on one line and ends the program;
// otherwise it installs the display, so that every window the program makes
// is on screen (a display that cannot be reached also ends the program with
// one line, see Display::install).
// It uses nothing but constant-initialised data of its own, so the order of
// the project's static objects does not matter to it.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/display.h"

namespace {

int argumentCount = 1;
char* arguments[] = {nullptr, nullptr};

struct DisplayStartup {
    DisplayStartup() {
        std::signal(SIGXFSZ, SIG_IGN);
        arguments[0] = program_invocation_short_name;
        if (!qtdisplay::displayAvailable()) {
            std::fprintf(
                stderr,
                "%s: no display found: set DISPLAY or WAYLAND_DISPLAY, or run with QT_QPA_PLATFORM=vnc "
                "on a headless machine\n",
                program_invocation_short_name);
            std::exit(1);
        }
        qtdisplay::Display::install(argumentCount, arguments);
    }
};

const DisplayStartup startup;

}  // namespace
