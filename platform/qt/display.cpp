// The display's entry points: installing it (the QApplication, the model's
// metrics, the mirror of the model's windows and the Qt event loop as the
// model's loop), and what tests and start-up ask of it.
#include "platform/qt/display.h"

#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/model_pump.h"
#include "platform/qt/presentation.h"
#include "platform/qt/window_mirror.h"

namespace qtdisplay {
namespace {

struct DisplayParts {
    ModelPump pump;
    WindowMirror mirror{pump};
};

// Made at the first install and never destroyed, like the QApplication: the
// display may be installed from a static initialiser and serves until the
// process ends, when Qt's own static objects go first.
DisplayParts* parts = nullptr;

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string valueOr(const char* name, const char* fallback) {
    return isSet(name) ? std::getenv(name) : fallback;
}

// Why no window-system platform started, naming what could not be reached:
// the display of the platform that QT_QPA_PLATFORM names (without the
// arguments after ':'), or of the one Qt takes without it (X when DISPLAY is
// set), or else the platform itself.
std::string platformFailure() {
    std::string asked = valueOr("QT_QPA_PLATFORM", "");
    std::string platform = asked.substr(0, asked.find(':'));
    bool onX = platform == "xcb" || (platform.empty() && isSet("DISPLAY"));
    if (onX && !isSet("DISPLAY")) return "cannot open display: DISPLAY is not set";
    if (onX) return "cannot open display " + valueOr("DISPLAY", "");
    if (platform.empty() || platform.starts_with("wayland")) {
        return "cannot open Wayland display " + valueOr("WAYLAND_DISPLAY", "wayland-0");
    }
    return "cannot start the display platform " + platform;
}

// Qt's messages while the QApplication is made. When no platform starts, Qt
// ends with a fatal message that advises reinstalling, and aborts: the program
// says instead in one line what it could not reach and ends with status 1,
// leaving at once, since nothing of the half-made application may run at exit.
// The other messages go unsaid.
void endWhenNoPlatformStarts(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, platformFailure().c_str());
    std::fflush(nullptr);
    _exit(1);
}

void makeApplication(int& argc, char** argv) {
    QtMessageHandler previous = qInstallMessageHandler(endWhenNoPlatformStarts);
    new QApplication(argc, argv);
    qInstallMessageHandler(previous);
}

int menuBarHeight(const QFont& font) {
    QMenuBar bar;
    bar.setFont(font);
    bar.addMenu(QStringLiteral("&File"));
    return bar.sizeHint().height();
}

// The model converts dialog units and sizes frames with these.
void giveModelMetrics() {
    QFont font = defaultFont();
    QApplication::setFont(font);
    QFontMetrics measures(font);
    pm::setFontMetrics(pm::FontMetrics{latinCharWidth(font), measures.height()});

    // The window manager puts its title bar outside the window, not over the
    // top of the frame as the old desktop did: a dialog template's controls
    // near its top edge (a prompt, the output window's buttons) would otherwise
    // be cut off under a title bar that is not there.
    pm::FrameMetrics frame;
    frame.titleBarHeight = 0;
    frame.menuBarHeight = menuBarHeight(font);
    pm::setFrameMetrics(frame);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QSize available = screen->availableGeometry().size();
        pm::setDesktopSize(pm::Size{available.width(), available.height()});
    }
}

}  // namespace

bool displayAvailable() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"); }

Display& Display::install(int& argc, char** argv) {
    static Display display;
    if (QCoreApplication::instance() == nullptr) makeApplication(argc, argv);
    if (parts == nullptr) {
        QApplication::setQuitOnLastWindowClosed(false);  // the model decides when the program ends
        parts = new DisplayParts;
    }
    giveModelMetrics();
    pm::addObserver(&parts->mirror);
    pm::setEventLoop(&parts->pump);
    parts->mirror.mirrorExistingWindows();
    return display;
}

QWidget* Display::widgetFor(pm::Handle window) const { return parts->mirror.widgetFor(window); }

void Display::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    parts->pump.pumpNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Display::savePicture(pm::Handle frame, const std::string& path) const {
    QWidget* widget = widgetFor(frame);
    if (widget == nullptr) return false;
    return widget->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace qtdisplay
