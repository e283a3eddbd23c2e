// KAVORIN's resources: the menu bar of the main window (menu 256) and the five
// dialog templates its windows are made of: 256 the main window's client, 257
// the field-definition form, 258 the output window, 259 the logon window and
// 260 the data-set-name window. Positions and sizes are dialog units from the
// lower-left corner, texts code page 437, controls in template order (the order
// in which the windows wrap them). The table is data only; the window system
// reads it through programResources().
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/pm/constants.h"
#include "platform/pm/resources.h"

namespace pm {
namespace {

// ---- Styles ----

constexpr std::uint32_t ControlBase = WS_VISIBLE | WS_PARENTCLIP | WS_SYNCPAINT;

// Main window client (template 256).
constexpr std::uint32_t ClientFrameStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS;
// With neither a title bar nor a border flag, templates 256 and 257 bring no decoration of their
// own and rely on the frame that holds them as its client.
constexpr std::uint32_t ClientFrameFlags = FCF_NOBYTEALIGN;
// Spelled out rather than built on ControlBase because it leaves out WS_PARENTCLIP: the value
// starts with 0x82 where the ControlBase styles start with 0x8A. It asks for a horizontal scroll
// bar only.
constexpr std::uint32_t RecordViewStyle =
    WS_VISIBLE | WS_SYNCPAINT | WS_TABSTOP | MLS_BORDER | MLS_HSCROLL | MLS_READONLY;
constexpr std::uint32_t RowStyle = ControlBase | WS_TABSTOP | ES_MARGIN;
// Read-only but still a tab stop, so the keyboard can reach the field although nothing can be
// typed into it.
constexpr std::uint32_t InfoStyle = RowStyle | ES_READONLY;
// Used by field 1034 alone, which the Tab key therefore passes over.
constexpr std::uint32_t InfoNoTabStyle = ControlBase | ES_MARGIN | ES_READONLY;
// The DT_ alignment bits share one style word with SS_TEXT. DT_CENTER adds 0x100, DT_RIGHT 0x200
// and DT_VCENTER 0x400, while DT_LEFT is zero, so a left-aligned label is simply the one with
// neither of the first two.
constexpr std::uint32_t LabelCentredStyle = ControlBase | SS_TEXT | DT_CENTER | DT_VCENTER;
constexpr std::uint32_t LabelLeftStyle = ControlBase | SS_TEXT | DT_LEFT | DT_VCENTER;
constexpr std::uint32_t LabelRightStyle = ControlBase | SS_TEXT | DT_RIGHT | DT_VCENTER;

// These checks fix the finished style words at compile time, so a changed constant or a dropped
// flag stops the build instead of quietly altering a window. RowStyle, for example, is ControlBase
// 0x8A000000 plus WS_TABSTOP 0x00020000 plus ES_MARGIN 0x08, which gives 0x8A020008; InfoStyle
// adds ES_READONLY 0x20 and gives 0x8A020028.
static_assert(ClientFrameStyle == 0x94000000);
static_assert(RecordViewStyle == 0x8202001A);
static_assert(RowStyle == 0x8A020008);
static_assert(InfoStyle == 0x8A020028);
static_assert(InfoNoTabStyle == 0x8A000028);
static_assert(LabelCentredStyle == 0x8A000501);
static_assert(LabelLeftStyle == 0x8A000401);
static_assert(LabelRightStyle == 0x8A000601);

// The top-level dialogs (templates 258, 259, 260).
constexpr std::uint32_t DialogFrameStyle = WS_CLIPSIBLINGS | WS_SAVEBITS;
// FCF_BORDER is the thin border, not the sizing one, so these dialogs offer minimize and maximize
// buttons but no edge to drag.
constexpr std::uint32_t DialogFrameFlags =
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON | FCF_BORDER | FCF_TASKLIST | FCF_NOBYTEALIGN;
// Differs from EntryStyle only by WS_GROUP (0x00010000), which starts a control group. Only the
// first entry field of the logon window uses it.
constexpr std::uint32_t FirstEntryStyle = ControlBase | WS_GROUP | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN;
// ES_AUTOSCROLL, which RowStyle lacks, lets the text scroll while typing. The data-set-name field
// needs that, since it takes up to 256 characters in a box 204 units wide.
constexpr std::uint32_t EntryStyle = ControlBase | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN;
// DT_LEFT and DT_TOP are both zero, so the value is just ControlBase plus SS_TEXT. They are
// written out to state the alignment, and leaving out DT_VCENTER is what keeps the text at the top
// of its box.
constexpr std::uint32_t TextTopLeftStyle = ControlBase | SS_TEXT | DT_LEFT | DT_TOP;
constexpr std::uint32_t ButtonStyle = ControlBase | WS_TABSTOP;
// Like the record view it leaves out WS_PARENTCLIP, but it has no MLS_READONLY, so the user can
// edit the text, and it scrolls both ways.
constexpr std::uint32_t OutputEditorStyle =
    WS_VISIBLE | WS_SYNCPAINT | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL;

// DialogFrameStyle has no WS_VISIBLE (0x80000000), unlike ClientFrameStyle, so a dialog made from
// templates 258 to 260 starts hidden and has to be shown explicitly.
static_assert(DialogFrameStyle == 0x14000000);
static_assert(DialogFrameFlags == 0x1a33);
static_assert(FirstEntryStyle == 0x8a03000c);
static_assert(EntryStyle == 0x8a02000c);
static_assert(TextTopLeftStyle == 0x8a000001);
static_assert(ButtonStyle == 0x8a020000);
static_assert(OutputEditorStyle == 0x8202000e);

// Field-definition form (template 257).
constexpr std::uint32_t FormEntryStyle = ControlBase | WS_TABSTOP | ES_MARGIN | ES_LEFT;
// CBS_DROPDOWNLIST restricts the user to the entries of the list, whereas CBS_DROPDOWN below also
// accepts typed text.
constexpr std::uint32_t DropDownListStyle = ControlBase | WS_TABSTOP | CBS_DROPDOWNLIST;
constexpr std::uint32_t DropDownStyle = ControlBase | WS_TABSTOP | CBS_DROPDOWN;
constexpr std::uint32_t GroupBoxStyle = ControlBase | SS_GROUPBOX;

// The low bits of a style mean something different for each window class: 2 is CBS_DROPDOWN on a
// combo box, SS_GROUPBOX on a static control and MLS_BORDER on a multi-line edit. A style must
// therefore stay paired with the class it was composed for.
static_assert(FormEntryStyle == 0x8a020008);
static_assert(DropDownListStyle == 0x8a020004);
static_assert(DropDownStyle == 0x8a020002);
static_assert(GroupBoxStyle == 0x8a000002);

// ---- Fonts and colours ----

const std::string Monospaced = "10.System Monospaced";
const std::string Proportional = "10.System Proportional";
const std::string ProportionalNonIso = "10.System Proportional Non-ISO";
const std::string SmallHelv = "8.Helv";
const std::string Helv = "10.Helv";
const std::string DefaultFont;

// The components are in the order red, green, blue.
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Brown{70, 44, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Blue{0, 0, 255};

// ---- Control builders ----

struct Place {
    // The braces in the tables below follow this order. As y counts upwards, y plus height is the
    // top edge: the record view {104, 12, 384, 117} reaches up to 129, exactly where the Scale
    // label begins.
    int x, y, width, height;
};

// The builders below all come through here. Text limit, colours and cursor placement are not
// parameters; they keep the defaults of ControlTemplate unless entryField(), a with... wrapper or
// the caller sets them afterwards.
ControlTemplate control(WindowClass windowClass, unsigned id, std::string text, Place place,
                        std::uint32_t style, std::string font) {
    ControlTemplate item;
    item.windowClass = windowClass;
    item.id = id;
    item.text = std::move(text);
    item.x = place.x;
    item.y = place.y;
    item.width = place.width;
    item.height = place.height;
    item.style = style;
    item.font = std::move(font);
    return item;
}

ControlTemplate staticText(unsigned id, std::string text, Place place, std::uint32_t style,
                           std::string font) {
    return control(WindowClass::StaticText, id, std::move(text), place, style, std::move(font));
}

// The limit is a required argument, so every entry field in the table states its own; combo boxes
// are made with control() and keep the default limit.
ControlTemplate entryField(unsigned id, std::string text, Place place, std::uint32_t style, std::string font,
                           unsigned limit) {
    ControlTemplate item =
        control(WindowClass::EntryField, id, std::move(text), place, style, std::move(font));
    item.textLimit = limit;
    return item;
}

ControlTemplate pushButton(unsigned id, std::string text, Place place, std::string font) {
    return control(WindowClass::PushButton, id, std::move(text), place, ButtonStyle, std::move(font));
}

// Takes the template by value and returns the changed copy, so it can wrap a builder call right
// inside a control list. withCursorAtEnd() works the same way and the two can be nested.
ControlTemplate withForeground(ControlTemplate item, Rgb colour) {
    item.foreground = colour;
    return item;
}

ControlTemplate withCursorAtEnd(ControlTemplate item) {
    item.cursorAtEnd = true;
    return item;
}

// The controls keep the order in which they are listed, and that order matters to the windows that
// wrap them, so new controls must not be slipped in or sorted by position. Control ids are unique
// only within one template: 1000 occurs in all five.
DialogTemplate dialog(unsigned id, std::string title, Place place, std::uint32_t style,
                      std::uint32_t frameFlags, std::string font, std::vector<ControlTemplate> controls) {
    DialogTemplate item;
    item.id = id;
    item.title = std::move(title);
    item.x = place.x;
    item.y = place.y;
    item.width = place.width;
    item.height = place.height;
    item.style = style;
    item.frameFlags = frameFlags;
    item.font = std::move(font);
    item.controls = std::move(controls);
    return item;
}

// ---- Template 256: the main window's client ----

// The Scale row's text until the first analysis: 74 columns.
const std::string InitialRuler = "1...v....1....v....2....v....3....v....4....v....5....v....6....v....7....";

// Nothing in the data links a label to its field; only position does, with each row label 2 units
// below its field. From the bottom up the rows are 1001 Scale, 1006 Right Nibble, 1002 Left
// Nibble, 1003 Byte, 1007 Sub Field Type, 1004 Field Type and 1005 Field Name, 12 units apart.
// Neither the ids nor the list order follow the screen, so moving a row means changing the y of
// both its label and its field.
DialogTemplate mainClient() {
    return dialog(
        256, "KAVORIN  V 0.55 Beta-0", {0, 0, 513, 248}, ClientFrameStyle, ClientFrameFlags, DefaultFont,
        {
            withForeground(control(WindowClass::MultiLineEdit, 1000, "", {104, 12, 384, 117}, RecordViewStyle,
                                   Monospaced),
                           Green),
            withForeground(entryField(1002, "", {106, 155, 380, 9}, RowStyle, Monospaced, 100), Brown),
            entryField(1003, "", {106, 167, 380, 9}, RowStyle, Monospaced, 100),
            withCursorAtEnd(
                entryField(1006, "  Ostrevan's KAVORIN", {106, 143, 380, 9}, RowStyle, Monospaced, 100)),
            entryField(1004, "", {106, 191, 380, 9}, RowStyle, Monospaced, 100),
            entryField(1007, "", {106, 179, 380, 9}, RowStyle, Monospaced, 100),
            staticText(1009, "Field Type", {12, 189, 88, 12}, LabelCentredStyle, Proportional),
            staticText(1012, "Sub Field Type", {12, 177, 88, 12}, LabelCentredStyle, ProportionalNonIso),
            staticText(1013, "Byte", {12, 165, 88, 12}, LabelCentredStyle, ProportionalNonIso),
            staticText(1015, " Left Nibble", {12, 153, 88, 12}, LabelLeftStyle, ProportionalNonIso),
            staticText(1016, "Right Nibble ", {12, 141, 88, 12}, LabelRightStyle, ProportionalNonIso),
            withCursorAtEnd(entryField(1001, InitialRuler, {106, 131, 380, 9}, RowStyle, Monospaced, 100)),
            staticText(1008, "Scale", {12, 129, 88, 12}, LabelCentredStyle, ProportionalNonIso),
            entryField(1005, "", {106, 203, 380, 9}, RowStyle, Monospaced, 100),
            staticText(1010, "Field Name", {12, 201, 88, 12}, LabelCentredStyle, ProportionalNonIso),
            staticText(1011, "DSName", {12, 237, 32, 12}, LabelLeftStyle, SmallHelv),
            staticText(1014, "LRECL", {296, 237, 32, 12}, LabelLeftStyle, SmallHelv),
            staticText(1017, "Fields", {364, 237, 28, 12}, LabelLeftStyle, SmallHelv),
            staticText(1018, "Userid", {12, 225, 32, 12}, LabelCentredStyle, SmallHelv),
            staticText(1020, "BLKSIZE", {296, 225, 32, 12}, LabelLeftStyle, SmallHelv),
            staticText(1019, "Start", {364, 225, 16, 12}, LabelLeftStyle, SmallHelv),
            staticText(1022, "End", {400, 225, 16, 12}, LabelLeftStyle, SmallHelv),
            entryField(1024, "", {46, 239, 188, 9}, InfoStyle, Helv, 256),
            entryField(1026, "", {46, 227, 52, 9}, InfoStyle, Helv, 15),
            entryField(1027, "", {330, 239, 16, 9}, InfoStyle, Helv, 32),
            entryField(1028, "", {330, 227, 16, 9}, InfoStyle, Helv, 32),
            entryField(1029, "", {394, 239, 16, 9}, InfoStyle, DefaultFont, 32),
            entryField(1030, "", {382, 227, 16, 9}, InfoStyle, DefaultFont, 32),
            entryField(1031, "", {418, 227, 12, 9}, InfoStyle, DefaultFont, 32),
            entryField(1032, "", {30, 116, 52, 9}, InfoStyle, DefaultFont, 32),
            entryField(1033, "", {222, 227, 68, 9}, InfoStyle, Helv, 32),
            entryField(1034, "", {134, 227, 60, 9}, InfoNoTabStyle, Helv, 15),
            staticText(1035, "Next", {200, 225, 20, 12}, LabelLeftStyle, SmallHelv),
            staticText(1036, "Project", {104, 225, 28, 12}, LabelLeftStyle, SmallHelv),
        });
}

// ---- Template 257: the field-definition form (the client of its frame) ----

DialogTemplate fieldDefinitionForm() {
    // Labels and fields of the form differ only in id, text and place, so these two helpers hold
    // the shared style, font and the limit of 32.
    auto label = [](unsigned id, std::string text, Place place) {
        return staticText(id, std::move(text), place, LabelLeftStyle, DefaultFont);
    };
    auto field = [](unsigned id, Place place) {
        return entryField(id, "", place, FormEntryStyle, DefaultFont, 32);
    };
    // A combo box's height includes its opened list. Box 1003 spans y 50 to 113, but closed it
    // shows only at the top, beside the Type label at 100 to 113; the rest overlaps the comment
    // fields below. Box 1014 likewise ends at 75, level with Date Format. Reducing these heights
    // to that of an entry field would leave no room for the list. The group box, from 20 to 58,
    // encloses the two Indent rows.
    return dialog(257, "Field Definition", {0, 0, 321, 197}, ClientFrameStyle, ClientFrameFlags, "12.Tms Rmn",
                  {
                      label(1000, "Type", {17, 100, 88, 13}),
                      label(1001, "Comment", {17, 88, 88, 12}),
                      label(1002, "User Comment", {17, 75, 88, 13}),
                      label(1004, "Date Format", {17, 63, 88, 12}),
                      label(1005, "Indent Level", {17, 38, 88, 13}),
                      label(1006, "Indent Name", {17, 26, 88, 12}),
                      label(1009, "Position (offset)", {17, 113, 88, 12}),
                      label(1010, "Name", {17, 138, 88, 12}),
                      label(1011, "Length", {17, 125, 88, 13}),
                      control(WindowClass::ComboBox, 1003, "Packed Decimal", {121, 50, 88, 63},
                              DropDownListStyle, DefaultFont),
                      field(1008, {123, 89, 188, 10}),
                      field(1007, {123, 77, 188, 9}),
                      field(1012, {123, 127, 32, 9}),
                      field(1013, {123, 139, 118, 10}),
                      field(1015, {123, 115, 32, 9}),
                      field(1017, {123, 39, 32, 10}),
                      field(1018, {123, 27, 118, 9}),
                      control(WindowClass::GroupBox, 1016, "Structure - Sublevels", {5, 20, 252, 38},
                              GroupBoxStyle, DefaultFont),
                      control(WindowClass::ComboBox, 1014, "Date6   yyddds", {121, 25, 88, 50}, DropDownStyle,
                              DefaultFont),
                      staticText(1019, "The field option is not implemented in this version",
                                 {17, 163, 278, 25}, TextTopLeftStyle, DefaultFont),
                  });
}

// ---- Template 258: the output window ----

DialogTemplate outputWindow() {
    // Built ahead of the list because it needs a background as well as a foreground, and there is
    // a wrapper for the foreground only. It still goes last in the template, after the three
    // buttons.
    ControlTemplate editor =
        control(WindowClass::MultiLineEdit, 1003, "", {11, 3, 458, 174}, OutputEditorStyle, Monospaced);
    editor.foreground = White;
    editor.background = Blue;
    return dialog(258, "KAVORIN - Output ", {0, 0, 477, 204}, DialogFrameStyle, DialogFrameFlags, DefaultFont,
                  {
                      pushButton(1000, "Close and Exit", {21, 186, 140, 12}, DefaultFont),
                      pushButton(1001, "Display KAVORIN Output", {171, 186, 144, 12}, DefaultFont),
                      pushButton(1002, "Save to disk", {325, 186, 134, 12}, DefaultFont),
                      editor,
                  });
}

// ---- Template 259: the logon window ----

DialogTemplate logonWindow() {
    // The explanatory lines to the right of the two entry fields. The leading blanks in their
    // texts are deliberate: they indent the lines that have no arrow beneath the text of the one
    // that has.
    auto note = [](unsigned id, std::string text, Place place) {
        return staticText(id, std::move(text), place, LabelLeftStyle, Helv);
    };
    // Field 1000 is the user ID (y 86, beside label 1004) and field 1003 the project (y 58, beside
    // label 1002), so the first control in the list is the upper field. Both take 15 characters,
    // the same limit as the Userid and Project fields 1026 and 1034 of the main window.
    return dialog(
        259, "Logon", {0, 0, 241, 119}, DialogFrameStyle, DialogFrameFlags, DefaultFont,
        {
            entryField(1000, "", {50, 86, 49, 9}, FirstEntryStyle, Proportional, 15),
            staticText(1001, "Enter PROJECT Information:", {5, 104, 208, 8}, TextTopLeftStyle, Helv),
            staticText(1002, "Project", {5, 56, 38, 12}, LabelCentredStyle, ProportionalNonIso),
            entryField(1003, "", {50, 58, 49, 9}, EntryStyle, Proportional, 15),
            staticText(1004, "User ID", {5, 84, 38, 12}, LabelCentredStyle, ProportionalNonIso),
            note(1005, "--> JOB Name", {107, 60, 118, 8}),
            note(1006, "--> JOB Card User ID", {107, 88, 122, 8}),
            note(1007, "      Program Documentation", {107, 80, 122, 8}),
            note(1008, "      Program Name", {107, 52, 118, 8}),
            note(1009, "      Data Structure Name[s]", {107, 44, 118, 8}),
            note(1010, "      Program Documentation", {107, 36, 118, 8}),
            note(1011, "      OS/2 File Names", {107, 28, 118, 8}),
            pushButton(1012, "Apply", {43, 4, 44, 16}, Proportional),
            pushButton(1013, "Cancel", {149, 4, 44, 16}, Proportional),
        });
}

// ---- Template 260: the data-set-name window ----

DialogTemplate dataSetNameWindow() {
    // The limit of 256 matches that of the DSName field 1024 in the main window. The ids skip
    // 1002, so the buttons are 1003 and 1004.
    return dialog(260, "Open DSName", {0, 0, 229, 73}, DialogFrameStyle, DialogFrameFlags, Helv,
                  {
                      staticText(1000, "Enter MVS Dataset Name:", {11, 60, 208, 8}, LabelLeftStyle, Helv),
                      entryField(1001, "", {13, 42, 204, 9}, EntryStyle, Proportional, 256),
                      pushButton(1003, "Apply", {43, 4, 42, 16}, Proportional),
                      pushButton(1004, "Cancel", {145, 4, 42, 16}, Proportional),
                  });
}

// ---- Menu 256: the main window's menu bar ----

MenuTemplate mainMenu() {
    // Pull-downs and items draw their ids from one range, 256 to 302, with each used once. Keep it
    // so: a lookup by id, such as the headless desktop's, stops at the first match. Ids do not
    // follow the display order; "No JCL" is 302 yet heads its list. The '~' precedes the mnemonic
    // letter, which must differ within one pull-down: "D~ata Dictionary" and "D~SECTs/Structures"
    // avoid the D that "~Documentation" takes. MIA_DISABLED and MIA_CHECKED give only the state at
    // the start.
    return MenuTemplate{
        256,
        {
            pullDown(256, "~File",
                     {
                         menuItem(258, "~Logon"),
                         menuItem(259, "~Open DSName"),
                         menuItem(260, "~Save Field Layout", MIA_DISABLED),
                         menuItem(261, "Load ~Field Layout", MIA_DISABLED),
                     }),
            pullDown(257, "~Process",
                     {
                         menuItem(270, "~Zap Format4.DSCB"),
                         menuItem(271, "~Validate DSNAME", MIA_DISABLED),
                         menuItem(272, "~Analyze Dataset"),
                         menuItem(273, "~Define Fields", MIA_DISABLED),
                     }),
            pullDown(262, "~View",
                     {
                         menuItem(274, "~Hex", MIA_CHECKED),
                         menuItem(275, "~Fields"),
                         menuItem(276, "~DSCB", MIA_DISABLED),
                         menuItem(277, "~Column", MIA_DISABLED),
                     }),
            pullDown(263, "~Configure",
                     {
                         pullDown(266, "~Language",
                                  {
                                      menuItem(290, "PL/I"),
                                      menuItem(291, "Cobol/370"),
                                      menuItem(292, "Assembler"),
                                      menuItem(293, "C/C++"),
                                  }),
                         pullDown(267, "~JCL",
                                  {
                                      menuItem(302, "No JCL"),
                                      menuItem(294, "Compile"),
                                      menuItem(295, "Compile and Link"),
                                      menuItem(296, "Compile, Link and Go"),
                                      menuItem(297, "Go"),
                                      menuItem(298, "IEBUPDTE"),
                                      menuItem(299, "IEBPTPCH"),
                                      menuItem(300, "User Defined A"),
                                      menuItem(301, "User Defined B"),
                                  }),
                         menuItem(268, "~Wrap Date", MIA_DISABLED),
                         menuItem(269, "~Pivot Date", MIA_DISABLED),
                     }),
            pullDown(264, "~Generate",
                     {
                         pullDown(278, "~Wrapper",
                                  {
                                      menuItem(284, "~Open"),
                                      menuItem(285, "~Close"),
                                      menuItem(286, "~Both"),
                                  }),
                         pullDown(279, "~Pivot",
                                  {
                                      menuItem(287, "~Open"),
                                      menuItem(288, "~Close"),
                                      menuItem(289, "~Both"),
                                  }),
                         menuItem(280, "~Documentation"),
                         menuItem(281, "~Validity Report", MIA_DISABLED),
                         menuItem(282, "D~ata Dictionary", MIA_DISABLED),
                         menuItem(283, "D~SECTs/Structures"),
                     }),
            pullDown(265, "~Help", {}, MIA_DISABLED),
        },
    };
}

}  // namespace

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. The first call must not come from the initializer of a global in another
// source file: the font names and the ruler text are globals of this file and might not be
// constructed yet.
const ResourceTable& programResources() {
    static const ResourceTable table{
        {mainClient(), fieldDefinitionForm(), outputWindow(), logonWindow(), dataSetNameWindow()},
        {mainMenu()},
    };
    return table;
}

}  // namespace pm
