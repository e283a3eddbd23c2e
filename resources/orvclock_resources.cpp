// ORVCLOCK's resources: the dialog templates of its three windows, as data.
//
// 256 is the clock strip, a narrow frame without title bar at the lower left
// corner of the desktop; 257 the about window; 258 the Magic 8-Ball window.
// Positions and sizes are dialog units from the lower left corner of the
// parent; texts are code page 437. The frames are created hidden (their style
// lacks WS_VISIBLE) because each window shows itself once it is built.
#include "platform/pm/constants.h"
#include "platform/pm/resources.h"

namespace {

using pm::ControlTemplate;
using pm::DialogTemplate;
using pm::WindowClass;

// Every control is visible and clipped to its parent, and paints at once.
constexpr std::uint32_t controlBase = pm::WS_VISIBLE | pm::WS_PARENTCLIP | pm::WS_SYNCPAINT;
// Works out to 0x8a000501: the base gives 0x8a000000, and the low half 0x0501 holds the
// static-text type and the two centring flags.
constexpr std::uint32_t centredText = controlBase | pm::SS_TEXT | pm::DT_CENTER | pm::DT_VCENTER;
constexpr std::uint32_t tabStopButton = controlBase | pm::WS_TABSTOP;

// The frames: clipped against their siblings, their screen behind them saved.
constexpr std::uint32_t frameStyle = pm::WS_CLIPSIBLINGS | pm::WS_SAVEBITS;
// The strip asks for neither FCF_SYSMENU nor FCF_TASKLIST, so it has no system menu and no entry
// in the window list. Leaving its screen is up to its own "X" button.
constexpr std::uint32_t stripFrameFlags = pm::FCF_BORDER | pm::FCF_NOBYTEALIGN;
constexpr std::uint32_t windowFrameFlags = pm::FCF_TITLEBAR | pm::FCF_SYSMENU | pm::FCF_MINBUTTON |
                                           pm::FCF_MAXBUTTON | pm::FCF_BORDER | pm::FCF_TASKLIST |
                                           pm::FCF_NOBYTEALIGN;

// These checks pin the combined bits at compile time. A flag dropped above, or a constant changed
// in the header, then stops the build instead of quietly altering how the windows look.
static_assert(centredText == 0x8a000501);
static_assert(tabStopButton == 0x8a020000);
static_assert(frameStyle == 0x14000000);
static_assert(stripFrameFlags == 0x1200);
static_assert(windowFrameFlags == 0x1a33);

// Sets no text, so the field keeps the default of ControlTemplate. The style is a parameter
// because the callers need both read-only and editable fields.
ControlTemplate entryField(unsigned id, int x, int y, int width, int height, std::uint32_t style,
                           const char* font, unsigned limit) {
    ControlTemplate control;
    control.windowClass = WindowClass::EntryField;
    control.id = id;
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    control.style = style;
    control.font = font;
    control.textLimit = limit;
    return control;
}

// Leaves textLimit at its default, since only entry fields are given one. An empty font name is
// passed on as it is.
ControlTemplate staticText(unsigned id, const char* text, int x, int y, int width, int height,
                           std::uint32_t style, const char* font) {
    ControlTemplate control;
    control.windowClass = WindowClass::StaticText;
    control.id = id;
    control.text = text;
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    control.style = style;
    control.font = font;
    return control;
}

// Takes no style: each button gets tabStopButton, so the Tab key reaches it.
ControlTemplate pushButton(unsigned id, const char* text, int x, int y, int width, int height,
                           const char* font) {
    ControlTemplate control;
    control.windowClass = WindowClass::PushButton;
    control.id = id;
    control.text = text;
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    control.style = tabStopButton;
    control.font = font;
    return control;
}

// Fills in only the outer window. The caller must still assign controls, whose positions count
// from this frame's lower left corner.
DialogTemplate frame(unsigned id, int width, int height, std::uint32_t frameFlags) {
    DialogTemplate dialog;
    dialog.id = id;
    dialog.x = 0;
    dialog.y = 0;
    dialog.width = width;
    dialog.height = height;
    dialog.style = frameStyle;
    dialog.frameFlags = frameFlags;
    return dialog;
}

// The strip: days, "Days", hours, "Hours" and the buttons "8", "?" and "X".
DialogTemplate clockStrip() {
    // The low bits 0x29 are centring (0x01), margin (0x08) and read-only (0x20). Read-only stops
    // the user from typing, while the program can still set the text.
    constexpr std::uint32_t readOnlyCentred =
        controlBase | pm::WS_TABSTOP | pm::ES_CENTER | pm::ES_MARGIN | pm::ES_READONLY;
    static_assert(readOnlyCentred == 0x8a020029);

    // The list does not run from left to right: the hours field at x 49 comes before the days
    // field at x 2, and button "8" comes last though it is the leftmost button. It spans 107 to
    // 120, exactly where "?" begins. Place controls by their coordinates, not by their position in
    // the list.
    DialogTemplate dialog = frame(256, 152, 10, stripFrameFlags);
    dialog.controls = {
        entryField(1000, 49, 2, 24, 6, readOnlyCentred, "8.Helv", 14),
        entryField(1001, 2, 2, 19, 6, readOnlyCentred, "8.Helv", 12),
        staticText(1002, "Days", 23, 0, 24, 10, centredText, ""),
        staticText(1003, "Hours", 75, 0, 28, 9, centredText, ""),
        pushButton(1004, "?", 120, 0, 13, 10, "10.Helvetica Bold"),
        pushButton(1005, "X", 140, 0, 14, 10, "10.Times New Roman"),
        pushButton(1006, "8", 107, 0, 13, 10, ""),
    };
    return dialog;
}

DialogTemplate aboutWindow() {
    // Only the company heading uses this style. DT_WORDBREAK lets its large type wrap within the
    // 18 units of height, and the two extra flags raise the low half from 0x0501 to 0x6501.
    constexpr std::uint32_t companyStyle = centredText | pm::DT_MNEMONIC | pm::DT_WORDBREAK;
    constexpr std::uint32_t readOnlyField = controlBase | pm::WS_TABSTOP | pm::ES_MARGIN | pm::ES_READONLY;
    static_assert(companyStyle == 0x8a006501);
    static_assert(readOnlyField == 0x8a020028);

    // Because y grows upwards, the heading at y 105 is the top row and "Close" at y 0 the bottom
    // one. The text rows at 96, 81, 66 and 51 are 15 units apart and 12 high, which leaves a gap
    // of 3 between them.
    DialogTemplate dialog = frame(257, 286, 134, windowFrameFlags);
    dialog.controls = {
        staticText(1000, "Ostrevan Co. ", 72, 105, 136, 18, companyStyle, "18.Tms Rmn"),
        pushButton(1001, "Close", 116, 0, 40, 15, ""),
        staticText(1002, "Year 2000 Countdown Clock  V 0.55", 12, 96, 248, 12, centredText, "10.Helv"),
        staticText(1003, "Computers will fail when 1999 becomes 2000", 12, 81, 248, 12, centredText,
                   "10.Helv"),
        staticText(1004, "Ostrevan offers  Y2K services and solutions.", 12, 66, 248, 12, centredText,
                   "14.Tms Rmn"),
        staticText(1005, "ostrevan.example   email: orv@ostrevan.example", 4, 51, 272, 12, centredText,
                   "12.Helvetica Bold"),
        entryField(1006, 6, 38, 260, 9, readOnlyField, "8.Tms Rmn", 70),
        staticText(1007, "KAVORIN - A Y2K Solution", 140, 18, 128, 15, centredText, ""),
        staticText(1008, "ORV Y2K Clock", 8, 3, 80, 12, centredText, ""),
        staticText(1009, "Free preview release", 4, 18, 108, 15, centredText, ""),
        staticText(1010, "On OS/2, for MVS ", 172, 3, 96, 12, centredText, ""),
    };
    return dialog;
}

DialogTemplate eightBallWindow() {
    // Without ES_READONLY the low bits are just the margin, 0x08, so the user can type here, up to
    // the 32 characters set below.
    constexpr std::uint32_t editableField = controlBase | pm::WS_TABSTOP | pm::ES_MARGIN;
    static_assert(editableField == 0x8a020008);

    DialogTemplate dialog = frame(258, 225, 76, windowFrameFlags);
    dialog.controls = {
        staticText(1000, "Magic 8-Ball", 36, 51, 164, 18, centredText, "18.Tms Rmn"),
        staticText(1001, "Ostrevan Co.  Y2K Solutions", 20, 33, 196, 15, centredText, "14.Tms Rmn"),
        entryField(1002, 22, 20, 192, 9, editableField, "", 32),
        pushButton(1003, "Close", 88, 0, 40, 15, ""),
    };
    return dialog;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Control ids start again at 1000 in each template, so a control is identified only
// together with its window.
const pm::ResourceTable& pm::programResources() {
    static const ResourceTable resources{{clockStrip(), aboutWindow(), eightBallWindow()}, {}};
    return resources;
}
