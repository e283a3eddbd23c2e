// The display tests' resource table (ids in display_resources.h).
#include "display_resources.h"

#include "platform/pm/constants.h"
#include "platform/pm/resources.h"

namespace {

using namespace pm;
using namespace display_resources;

// WS_VISIBLE is added here, so the callers pass just the class's own styles and a form that is
// itself hidden still holds visible controls. The text limit, the cursor place and the colours are
// not parameters: a control that needs them is first built as a local, changed, and then put in
// the template's list.
ControlTemplate control(WindowClass windowClass, unsigned id, std::string text, int x, int y, int width,
                        int height, std::uint32_t style, std::string font = {}) {
    ControlTemplate item;
    item.windowClass = windowClass;
    item.id = id;
    item.text = std::move(text);
    item.x = x;
    item.y = y;
    item.width = width;
    item.height = height;
    item.style = WS_VISIBLE | style;
    item.font = std::move(font);
    return item;
}

// Places and sizes are in dialog units with y counted up from the bottom, so the buttons at y 3
// are the lowest row and the name at 62 is near the top. The style leaves out WS_VISIBLE, which is
// why the form stays hidden until a test shows it.
DialogTemplate form() {
    DialogTemplate dialog;
    dialog.id = Form;
    dialog.title = "Display Form";
    dialog.width = 170;
    dialog.height = 90;
    dialog.style = WS_CLIPSIBLINGS | WS_SAVEBITS;
    dialog.frameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_BORDER | FCF_NOBYTEALIGN;

    ControlTemplate name = control(WindowClass::EntryField, NameField, "", 40, 62, 60, 8,
                                   WS_TABSTOP | ES_MARGIN, "10.System Monospaced");
    name.textLimit = 8;
    // No WS_TABSTOP and no text limit: the mirror tests expect click focus and the default limit
    // of 32 from this field.
    ControlTemplate fixed = control(WindowClass::EntryField, FixedField, "fixed", 40, 50, 60, 8,
                                    ES_MARGIN | ES_READONLY | ES_RIGHT, "8.Helv");
    fixed.cursorAtEnd = true;
    fixed.foreground = Rgb{128, 0, 0};
    // The label is 10 units high and its field 8, so it starts one unit lower to share the field's
    // middle: 49 + 5 = 50 + 4 = 54.
    ControlTemplate right =
        control(WindowClass::StaticText, RightLabel, "Right", 6, 49, 30, 10, SS_TEXT | DT_RIGHT | DT_VCENTER);
    right.foreground = Rgb{0, 128, 0};
    ControlTemplate dateBox =
        control(WindowClass::ComboBox, DateBox, "Date6   yyddds", 108, 20, 54, 24, WS_TABSTOP | CBS_DROPDOWN);
    dateBox.background = Rgb{255, 255, 204};
    ControlTemplate cancel = control(WindowClass::PushButton, CancelButton, "Cancel", 52, 3, 40, 12, 0);
    cancel.foreground = Rgb{0, 0, 128};
    ControlTemplate editor =
        control(WindowClass::MultiLineEdit, Editor, "", 6, 18, 94, 26,
                WS_TABSTOP | MLS_BORDER | MLS_HSCROLL | MLS_VSCROLL, "10.System Monospaced");
    editor.foreground = Rgb{255, 255, 255};
    editor.background = Rgb{0, 0, 255};

    // NameField follows NameLabel directly, and the mirror tests expect it as that label's buddy.
    // AmpersandLabel has no DT_MNEMONIC, so its ampersand must come through as plain text.
    dialog.controls = {
        control(WindowClass::StaticText, NameLabel, "~Name", 6, 61, 30, 10,
                SS_TEXT | DT_LEFT | DT_VCENTER | DT_MNEMONIC),
        name,
        fixed,
        right,
        editor,
        control(WindowClass::GroupBox, Boxes, "Boxes", 104, 18, 62, 56, SS_GROUPBOX),
        control(WindowClass::ComboBox, TypeList, "Packed Decimal", 108, 38, 54, 24,
                WS_TABSTOP | CBS_DROPDOWNLIST),
        dateBox,
        control(WindowClass::PushButton, ApplyButton, "~Apply", 6, 3, 40, 12, WS_TABSTOP),
        cancel,
        control(WindowClass::StaticText, AmpersandLabel, "Fish & Chips", 104, 3, 62, 12,
                SS_TEXT | DT_CENTER | DT_VCENTER, "12.Tms Rmn"),
    };
    return dialog;
}

// WS_VISIBLE is set here, unlike in the other two templates. With no border flag the frame adds
// nothing around its 120 x 40 units, so at 2 pixels a unit the client is exactly 240 x 80.
DialogTemplate client() {
    DialogTemplate dialog;
    dialog.id = Client;
    dialog.title = "Client";
    dialog.width = 120;
    dialog.height = 40;
    dialog.style = WS_VISIBLE | WS_CLIPSIBLINGS;
    dialog.frameFlags = FCF_NOBYTEALIGN;
    ControlTemplate field =
        control(WindowClass::EntryField, StatusField, "ready", 48, 25, 60, 8, WS_TABSTOP | ES_MARGIN);
    dialog.controls = {
        control(WindowClass::StaticText, StatusLabel, "Status", 4, 24, 40, 10,
                SS_TEXT | DT_LEFT | DT_VCENTER),
        field,
    };
    return dialog;
}

DialogTemplate strip() {
    DialogTemplate dialog;
    dialog.id = Strip;
    dialog.width = 152;
    dialog.height = 10;
    dialog.style = WS_CLIPSIBLINGS | WS_SAVEBITS;
    dialog.frameFlags = FCF_BORDER | FCF_NOBYTEALIGN;
    ControlTemplate days = control(WindowClass::EntryField, DaysField, "", 2, 2, 19, 6,
                                   WS_TABSTOP | ES_CENTER | ES_MARGIN | ES_READONLY, "8.Helv");
    days.textLimit = 12;
    dialog.controls = {
        days,
        control(WindowClass::StaticText, DaysLabel, "Days", 23, 0, 24, 10, SS_TEXT | DT_CENTER | DT_VCENTER),
        control(WindowClass::PushButton, CloseButton, "X", 140, 0, 14, 10, WS_TABSTOP, "10.Times New Roman"),
    };
    return dialog;
}

// Help is both empty and disabled, and Recent is a pull-down inside a pull-down; the mirror tests
// read the greyed titles and the check mark back from the menu bar.
MenuTemplate menu() {
    return MenuTemplate{
        Menu,
        {
            pullDown(FilePullDown, "~File",
                     {menuItem(OpenItem, "~Open"), menuItem(SaveItem, "~Save", MIA_DISABLED),
                      pullDown(RecentPullDown, "~Recent", {menuItem(RecentOneItem, "One")})}),
            pullDown(ViewPullDown, "~View",
                     {menuItem(HexItem, "~Hex", MIA_CHECKED), menuItem(FieldsItem, "~Fields")}),
            pullDown(HelpPullDown, "~Help", {}, MIA_DISABLED),
        }};
}

}  // namespace

const pm::ResourceTable& pm::programResources() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new template must be added to this list to be found by its id.
    static const ResourceTable table{{form(), client(), strip()}, {menu()}};
    return table;
}
