// The display's entry points: installing it (the QApplication on the chosen
// platform, the model's metrics and its desktop following the screen, the
// mirror of the model's windows and the Qt event loop as the model's loop),
// and what tests and start-up ask of it.
#include "platform/qt/display.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenuBar>
#include <QPixmap>
#include <QPluginLoader>
#include <QScreen>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/model_pump.h"
#include "platform/qt/platform_choice.h"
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

std::string valueOf(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

DisplayEnvironment environment() {
    return DisplayEnvironment{valueOf("QT_QPA_PLATFORM"), valueOf("DISPLAY"), valueOf("WAYLAND_DISPLAY")};
}

// The folders in which Qt looks for platform plugins.
QStringList platformPluginFolders() {
    QStringList folders;
    QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!named.isEmpty()) folders << named;
    for (const QString& folder : QCoreApplication::libraryPaths())
        folders << folder + QStringLiteral("/platforms");
    return folders;
}

// Whether a platform plugin offers the platform `key`, as its metadata says
// (read without loading the plugin).
bool platformPluginOffers(const QString& key) {
    for (const QString& folder : platformPluginFolders()) {
        QDir platforms(folder);
        for (const QString& file : platforms.entryList(QDir::Files)) {
            QJsonObject metaData = QPluginLoader(platforms.filePath(file)).metaData();
            QJsonArray keys =
                metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const QJsonValue& offered : keys) {
                if (offered.toString().compare(key, Qt::CaseInsensitive) == 0) return true;
            }
        }
    }
    return false;
}

// Whether Qt's Wayland plugin (the one for the platform "wayland", which comes
// with those of its variants) is there, looked at only when Wayland is chosen.
WaylandPlugin waylandPlugin = WaylandPlugin::Installed;

// Gives Qt the platform chosen from the environment, where QT_QPA_PLATFORM
// does not name one: Qt's own default would follow XDG_SESSION_TYPE to
// Wayland on a Wayland desktop also where DISPLAY leads to XWayland.
void choosePlatform() {
    DisplayEnvironment found = environment();
    std::string platform = chosenPlatform(found);
    if (found.platform.empty() && !platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    if (platform.starts_with("wayland") && !platformPluginOffers(QStringLiteral("wayland"))) {
        waylandPlugin = WaylandPlugin::Missing;
    }
}

// Qt's messages while the QApplication is made. When no platform starts, Qt
// ends with a fatal message that advises reinstalling, and aborts: the program
// says instead in one line what it could not reach and ends with status 1,
// leaving at once, since nothing of the half-made application may run at exit.
// The other messages go unsaid.
void endWhenNoPlatformStarts(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                 platformFailure(environment(), waylandPlugin).c_str());
    std::fflush(nullptr);
    _exit(1);
}

void makeApplication(int& argc, char** argv) {
    choosePlatform();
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

// The model's desktop is the primary screen's available area. The model keeps
// its windows where they stand from the desktop's lower-left corner, and the
// mirror places them again whenever the desktop's size changes.
void giveModelDesktopSize() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QSize available = screen->availableGeometry().size();
        pm::setDesktopSize(pm::Size{available.width(), available.height()});
    }
}

// The desktop follows the primary screen: its size when that area changes
// (the screen's mode, a panel), and another screen when it becomes the primary one.
void watchScreen(QScreen* screen) {
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, [screen] {
        if (screen == QGuiApplication::primaryScreen()) giveModelDesktopSize();
    });
}

void followPrimaryScreen() {
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, watchScreen);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, qApp, [] { giveModelDesktopSize(); });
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
    giveModelDesktopSize();
}

}  // namespace

bool displayAvailable() { return namesADisplay(environment()); }

Display& Display::install(int& argc, char** argv) {
    static Display display;
    if (QCoreApplication::instance() == nullptr) makeApplication(argc, argv);
    if (parts == nullptr) {
        QApplication::setQuitOnLastWindowClosed(false);  // the model decides when the program ends
        parts = new DisplayParts;
        followPrimaryScreen();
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
