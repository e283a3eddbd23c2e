// A program with the display's start-up object, as KAVORIN and ORVCLOCK have:
// its main reports what the start-up left it (the application and its
// platform, the handling of SIGXFSZ), then runs the model's loop over one window that closes itself.
#include <signal.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "platform/pm/window_system.h"

const pm::ResourceTable& pm::programResources() {
    static const ResourceTable table;
    return table;
}

int main() {
    if (QApplication::instance() == nullptr) {
        std::printf("application missing\n");
    } else {
        std::printf("application made before main on %s\n", qPrintable(QGuiApplication::platformName()));
    }
    struct sigaction fileSizeSignal {};
    sigaction(SIGXFSZ, nullptr, &fileSizeSignal);
    std::printf("SIGXFSZ %s\n", fileSizeSignal.sa_handler == SIG_IGN ? "ignored" : "not ignored");
    pm::WindowSpec spec;
    spec.text = "Probe";
    spec.style = pm::WS_VISIBLE;
    spec.frameFlags = pm::FCF_TITLEBAR | pm::FCF_SYSMENU;
    pm::Handle frame = pm::createWindow(spec);
    QTimer::singleShot(10, [frame] { pm::userClose(frame); });
    pm::runEventLoop();
    std::printf("loop ended %s\n", pm::isWindow(frame) ? "with the window open" : "when the window closed");
    return 0;
}
