// The platform tests' resource table: the templates that the model loads in
// these tests (ids in test_resources.h).
#include "test_resources.h"

#include "platform/pm/constants.h"
#include "platform/pm/resources.h"

namespace {

using namespace pm;
using namespace test_resources;

// Builds the dialog and menu templates that the window and message tests load by id. One helper
// fills in a control's common fields, two functions assemble the dialogs from such controls, a
// third nests the pull-downs and items of the menu, and programResources hands them all to the
// model as one table. Sizes and positions are in dialog units, which the model turns into pixels
// when it loads a dialog. Tests compare many of these values literally, so a change here has to be
// matched there.
ControlTemplate control(WindowClass windowClass, unsigned id, std::string text, int x, int y, int width,
                        int height, std::uint32_t style) {
    ControlTemplate item;
    item.windowClass = windowClass;
    item.id = id;
    item.text = std::move(text);
    item.x = x;
    item.y = y;
    item.width = width;
    item.height = height;
    item.style = style;
    return item;
}

DialogTemplate entryFrame() {
    DialogTemplate dialog;
    dialog.id = EntryFrame;
    dialog.title = "Entry Frame";
    dialog.x = 10;
    dialog.y = 20;
    // An uneven width makes rounding visible: with characters 7 pixels wide, 101 * 7 / 4 = 176.75,
    // which is cut to 176.
    dialog.width = 101;
    dialog.height = 50;
    // WS_VISIBLE is left out on purpose of the test that expects the loaded frame to be hidden.
    dialog.style = WS_CLIPSIBLINGS | WS_SAVEBITS;
    dialog.frameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER;
    ControlTemplate field = control(WindowClass::EntryField, EntryField, "start", 3, 30, 60, 9,
                                    WS_VISIBLE | WS_TABSTOP | ES_MARGIN);
    // The limit, cursor, font and colour are set on this one field. The read-only field below
    // keeps the defaults, so tests can compare both cases.
    field.textLimit = 10;
    field.cursorAtEnd = true;
    field.font = "10.System Monospaced";
    field.foreground = Rgb{0, 255, 0};
    ControlTemplate readOnlyField = control(WindowClass::EntryField, ReadOnlyField, "fixed", 3, 18, 60, 9,
                                            WS_VISIBLE | ES_MARGIN | ES_READONLY);
    // The model creates the children in this order, and tests rely on it for the list of child ids
    // and the order of destruction.
    dialog.controls = {
        field,
        control(WindowClass::PushButton, OkButton, "OK", 70, 4, 24, 12, WS_VISIBLE | WS_TABSTOP),
        control(WindowClass::MultiLineEdit, Editor, "", 3, 2, 60, 14, WS_VISIBLE | MLS_BORDER),
        readOnlyField,
        control(WindowClass::MultiLineEdit, ReadOnlyEditor, "", 64, 20, 30, 8, WS_VISIBLE | MLS_READONLY),
        control(WindowClass::PushButton, DisabledButton, "No", 70, 30, 24, 12, WS_VISIBLE | WS_DISABLED),
        control(WindowClass::StaticText, HiddenLabel, "hidden", 70, 44, 24, 5, SS_TEXT | DT_LEFT),
        control(WindowClass::ComboBox, DropDown, "choice", 3, 40, 40, 30, WS_VISIBLE | CBS_DROPDOWN),
        control(WindowClass::ComboBox, DropDownList, "listed", 45, 40, 40, 30, WS_VISIBLE | CBS_DROPDOWNLIST),
        control(WindowClass::GroupBox, Group, "Group", 1, 1, 99, 48, WS_VISIBLE | SS_GROUPBOX),
    };
    return dialog;
}

DialogTemplate clientFrame() {
    DialogTemplate dialog;
    dialog.id = ClientFrame;
    dialog.title = "Client";
    // At the 8 x 16 font metrics that a window test uses, 80 x 40 units become 160 x 80 pixels.
    // The position is not set, and that test expects it to be 0, 0.
    dialog.width = 80;
    dialog.height = 40;
    dialog.style = WS_VISIBLE | WS_CLIPSIBLINGS;
    dialog.frameFlags = FCF_NOBYTEALIGN;
    dialog.controls = {
        control(WindowClass::StaticText, ClientLabel, "inside", 4, 4, 40, 8, WS_VISIBLE | SS_TEXT)};
    return dialog;
}

// Recent is a pull-down inside File, which gives the menu a second level. Help is disabled as a
// whole while its About item carries no such attribute itself.
MenuTemplate menu() {
    return MenuTemplate{Menu,
                        {
                            pullDown(FilePullDown, "~File",
                                     {menuItem(OpenItem, "~Open"), menuItem(SaveItem, "~Save", MIA_DISABLED),
                                      pullDown(RecentPullDown, "~Recent", {menuItem(RecentOneItem, "~One")})}),
                            pullDown(ViewPullDown, "~View", {menuItem(HexItem, "~Hex", MIA_CHECKED)}),
                            pullDown(HelpPullDown, "~Help", {menuItem(AboutItem, "~About")}, MIA_DISABLED),
                        }};
}

}  // namespace

const pm::ResourceTable& pm::programResources() {
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const ResourceTable resources{{entryFrame(), clientFrame()}, {menu()}};
    return resources;
}
