// KAVORIN's windows under the fonts that fontconfig answers, for the font test
// in screen_tests.cpp, which runs this probe under several configurations
// (FONTCONFIG_FILE): fontconfig is read once in a process. It prints the
// families that the desktop's fixed and general fonts come to, then for every
// window its size on the screen and the widths, in the row font, of the space,
// the digits, the letters and some code page 437 glyphs.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/pm/window_system.h"
#include "platform/qt/display.h"
#include "ui/field_definition_dialog.h"
#include "ui/logon_dialog.h"
#include "ui/main_window.h"
#include "ui/open_dsname_dialog.h"
#include "ui/output_dialog.h"

namespace {

const std::string RowFont = "10.System Monospaced";

std::string desktopFamily(QFontDatabase::SystemFont which) {
    QFont font = QFontDatabase::systemFont(which);
    font.setPointSize(10);
    return QFontInfo(font).family().toStdString();
}

// The widths of what the rows show, in the font of each of the window's
// controls with the row font: one number when all are as wide.
std::string rowWidths(const qtdisplay::Display& display, pm::Handle frame) {
    const QString characters = QString::fromUtf8(
        u8" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.:-"
        u8"\u263A\u2665\u2592\u2502\u00E9\u00A0");
    std::set<int> widths;
    std::vector<pm::Handle> windows = pm::childrenOf(frame);
    for (std::size_t index = 0; index < windows.size(); ++index) {
        for (pm::Handle child : pm::childrenOf(windows[index])) windows.push_back(child);
        QWidget* widget = display.widgetFor(windows[index]);
        if (pm::presentationFont(windows[index]) != RowFont || widget == nullptr) continue;
        QFontMetrics metrics(widget->font());
        for (QChar character : characters) widths.insert(metrics.horizontalAdvance(character));
    }
    std::string text;
    for (int width : widths) text += " " + std::to_string(width);
    return widths.empty() ? " none" : text;
}

}  // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char programName[] = "kavorin_font_probe";
    static char* argv[] = {programName, nullptr};
    qtdisplay::Display& display = qtdisplay::Display::install(argc, argv);
    std::printf("desktop fonts: %s, %s\n", desktopFamily(QFontDatabase::FixedFont).c_str(),
                desktopFamily(QFontDatabase::GeneralFont).c_str());

    struct Window {
        const char* name;
        IFrameWindow* window;
    };
    const Window windows[] = {
        {"main", new MainWindow(nullptr)},
        {"field definition", new FieldDefinitionDialog(nullptr)},
        {"output", new OutputDialog(nullptr, nullptr)},
        {"logon", new LogonDialog(nullptr)},
        {"data-set name", new OpenDSNameDialog(nullptr)},
    };
    display.processEvents();
    for (const Window& window : windows) {
        auto frame = static_cast<pm::Handle>(window.window->handle().asUnsignedLong());
        QSize size = display.widgetFor(frame)->size();
        std::printf("%s: %dx%d, row widths%s\n", window.name, size.width(), size.height(),
                    rowWidths(display, frame).c_str());
    }
    return 0;
}
