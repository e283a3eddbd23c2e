// The display's entry points: installing it (the QApplication, the model's
// metrics, the mirror of the model's windows and the Qt event loop as the
// model's loop), and what tests and start-up ask of it.
#include "platform/qt/display.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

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
    pm::setFontMetrics(pm::FontMetrics{measures.averageCharWidth(), measures.height()});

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
    if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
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
