// The resource table of the class-library tests.
#include "test_resources.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/pm/constants.h"
#include "platform/pm/resources.h"

using namespace testresources;

namespace {

// Builds one table of dialogs and a menu on the first call of pm::programResources and hands out
// that same table afterwards. The small builders fill templates from the inside out: finished
// controls go into a dialog, finished items into a menu item, and makeTable collects the results.
// The ids are the constants the tests use, so an entry here and the test that opens it must name
// the same one.
pm::ControlTemplate control(pm::WindowClass windowClass, unsigned id, std::string text, int y,
                            std::uint32_t style, unsigned textLimit = 0) {
    pm::ControlTemplate made;
    made.windowClass = windowClass;
    made.id = id;
    made.text = std::move(text);
    made.x = 10;
    made.y = y;
    made.width = 80;
    made.height = 12;
    // Controls get WS_VISIBLE here, so callers pass only the extra styles. A dialog gets no such
    // help: the form is built with style 0, the client template with WS_VISIBLE.
    made.style = pm::WS_VISIBLE | style;
    made.textLimit = textLimit;
    return made;
}

pm::DialogTemplate dialog(unsigned id, std::string title, int width, int height, std::uint32_t style,
                          std::uint32_t frameFlags, std::vector<pm::ControlTemplate> controls) {
    pm::DialogTemplate made;
    made.id = id;
    made.title = std::move(title);
    made.width = width;
    made.height = height;
    made.style = style;
    made.frameFlags = frameFlags;
    made.controls = std::move(controls);
    return made;
}

pm::MenuItemTemplate menuItem(unsigned id, std::string text, std::vector<pm::MenuItemTemplate> items = {}) {
    pm::MenuItemTemplate made;
    made.id = id;
    made.text = std::move(text);
    // The list must be tested before the next line moves it away. File has two items and gets
    // MIS_SUBMENU as well; Open and Exit have none and stay plain text.
    made.style = items.empty() ? pm::MIS_TEXT : pm::MIS_TEXT | pm::MIS_SUBMENU;
    made.items = std::move(items);
    return made;
}

pm::ResourceTable makeTable() {
    using pm::WindowClass;
    pm::ResourceTable table;
    table.dialogs.push_back(
        dialog(FormTemplate, "Form", 200, 100, 0, pm::FCF_TITLEBAR | pm::FCF_SYSMENU | pm::FCF_DLGBORDER,
               {control(WindowClass::EntryField, FormEntryField, "start", 70, pm::WS_TABSTOP, FormEntryLimit),
                control(WindowClass::PushButton, FormButton, "Apply", 50, pm::WS_TABSTOP),
                control(WindowClass::MultiLineEdit, FormEditor, "", 5, pm::MLS_BORDER)}));
    table.dialogs.push_back(
        dialog(ClientTemplate, "", 100, 40, pm::WS_VISIBLE, 0,
               {control(WindowClass::PushButton, ClientButton, "Go", 5, pm::WS_TABSTOP)}));
    pm::MenuTemplate menu;
    menu.id = MainFrame;
    menu.items = {
        menuItem(FilePullDown, "~File", {menuItem(OpenItem, "~Open"), menuItem(ExitItem, "E~xit")})};
    table.menus.push_back(menu);
    return table;
}

}  // namespace

const pm::ResourceTable& pm::programResources() {
    // A local static is built once, even with several threads calling, and lasts until the program
    // ends, so callers may keep the reference.
    static const ResourceTable table = makeTable();
    return table;
}
