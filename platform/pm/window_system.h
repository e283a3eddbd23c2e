// The window-system model: a small single-threaded window manager with a
// message queue, timers, focus and activation, menus and the controls the
// programs use. It knows nothing of any display; a display (platform/qt) or the
// headless desktop (platform/testing) watches it through Observer and feeds
// user input back through the "user input" functions below.
//
// Coordinates are pixels, relative to the parent's lower-left corner, y growing
// upward; the desktop is the root. Texts are code page 437 bytes. A multi-line
// edit keeps its lines joined by "\n".
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/pm/constants.h"
#include "platform/pm/resources.h"

namespace pm {

using Handle = std::uint32_t;
constexpr Handle NullHandle = 0;
constexpr Handle DesktopHandle = 1;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct Message {
    Handle window = NullHandle;
    std::uint32_t id = 0;
    std::uint32_t param1 = 0;
    std::uint32_t param2 = 0;
};

// ---- Metrics (the display sets the real ones before any template is loaded) ----

struct FontMetrics {
    int averageCharWidth = 8;
    int charHeight = 16;
};
struct FrameMetrics {
    int titleBarHeight = 22;
    int menuBarHeight = 22;
    int thinBorder = 1;     // FCF_BORDER
    int sizingBorder = 4;   // FCF_SIZEBORDER or FS_SIZEBORDER
    int dialogBorder = 3;   // FCF_DLGBORDER
};
void setFontMetrics(const FontMetrics&);
FontMetrics fontMetrics();
void setFrameMetrics(const FrameMetrics&);
FrameMetrics frameMetrics();
void setDesktopSize(Size);  // default 1920 x 1080
Size desktopSize();

// Dialog units to pixels: x * averageCharWidth / 4, y * charHeight / 8.
int dialogUnitsToPixelsX(int units);
int dialogUnitsToPixelsY(int units);

// The room that a frame with these creation flags (and FS_ styles) takes around
// its client: border on every side, title bar and menu bar on top.
struct Insets {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};
Insets frameInsets(std::uint32_t frameFlags);
// The frame rectangle whose client area is `client`.
Rect frameRectFor(std::uint32_t frameFlags, Rect client);

// ---- Clock: milliseconds for the timers, calendar time for the runtime ----

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t milliseconds() = 0;
    virtual std::time_t calendarTime() = 0;
};
void setClock(Clock* clock);  // nullptr restores the real clock
Clock& clock();

// ---- Windows ----

struct WindowSpec {
    WindowClass windowClass = WindowClass::Frame;
    Handle parent = DesktopHandle;
    Handle owner = NullHandle;
    unsigned id = 0;
    std::string text;
    std::uint32_t style = 0;       // WS_ | class styles; frames: WS_ | FS_ styles
    std::uint32_t frameFlags = 0;  // frames only
    Rect rect;
    std::string font;
    std::optional<Rgb> foreground;
    std::optional<Rgb> background;
    unsigned textLimit = 0;        // entry fields; 0 = 32
    bool cursorAtEnd = false;
};

Handle createWindow(const WindowSpec& spec);  // NullHandle when the parent is not a window
// Loads a dialog template of programResources() as a frame with its controls
// (dialog units converted to pixels); the controls' parent and owner are the
// frame. Visible only when the template's style has WS_VISIBLE. NullHandle when
// the resources lack the template.
Handle loadDialog(unsigned templateId, Handle parent, Handle owner);
// Destroys the window: its children first, then its timers (a pending tick is
// dropped), then WM_DESTROY is sent to it and it stops being a window. When the
// last window whose parent is the desktop and that has no owner is gone,
// WM_QUIT is posted. Destroying a dead handle does nothing.
void destroyWindow(Handle window);
bool isWindow(Handle window);

WindowClass windowClass(Handle window);  // Desktop for a handle that is not a window
Handle parentOf(Handle window);
Handle ownerOf(Handle window);
unsigned windowId(Handle window);
std::vector<Handle> childrenOf(Handle window);          // creation (template) order
Handle childWithId(Handle parent, unsigned id);         // direct child; NullHandle if none
std::vector<Handle> topLevelWindows();                  // live children of the desktop, creation order

std::string windowText(Handle window);
// Program's set-text. An entry field's text is cut to its limit. Setting a text
// equal to the shown one changes nothing (and notifies nobody); returns whether
// the text changed.
bool setWindowText(Handle window, const std::string& text);

std::uint32_t windowStyle(Handle window);
std::uint32_t frameFlagsOf(Handle window);  // a frame styled FS_SIZEBORDER has FCF_SIZEBORDER too
std::string presentationFont(Handle window);
std::optional<Rgb> foregroundColor(Handle window);
std::optional<Rgb> backgroundColor(Handle window);

Rect windowRect(Handle window);
void setWindowRect(Handle window, Rect rect);
void setWindowSize(Handle window, Size size);  // position unchanged
bool isVisible(Handle window);
void showWindow(Handle window, bool visible);

// A frame's client window fills the frame's area inside its insets, and is laid
// out again whenever the frame's size changes. Setting the client leaves the
// client's size as it is, so that a program can size the frame around it.
void setClient(Handle frame, Handle client);
Handle clientOf(Handle frame);

// ---- Entry fields and multi-line edits ----

unsigned textLimit(Handle entryField);
void setTextLimit(Handle entryField, unsigned limit);
bool isReadOnly(Handle control);  // ES_READONLY or MLS_READONLY
std::size_t cursorPosition(Handle control);
void setCursorPosition(Handle control, std::size_t position);  // clamped to the text

void mleDeleteAll(Handle editor);
// Adds `text` and a line end as line `lineNumber` (1 = first); past the end it is appended.
void mleAddLine(Handle editor, unsigned lineNumber, const std::string& text);
// The most text a multi-line edit holds after an import, far above any text the
// programs generate: a file that would take it past this inserts nothing.
constexpr std::size_t EditorCapacity = 16 * 1024 * 1024;
// The editor's text format: import reads the file as bytes, drops every 0x1A,
// turns each CR LF into a line end and inserts the text at the cursor, which then
// stands behind it; returns the bytes inserted, or -1 (nothing inserted) when the
// file cannot be opened or read, is a folder, or holds more than the editor's
// capacity leaves room for (also when it grows past it while it is read). Export writes the whole text as raw bytes
// with every line end as CR LF and one 0x1A after it, and writes nothing (the
// file unchanged) for an empty editor; returns the bytes written, or -1.
long mleImport(Handle editor, const std::string& path);
long mleExport(Handle editor, const std::string& path);

// ---- Menus ----

struct MenuItem {
    unsigned id = 0;
    std::string text;
    bool checked = false;
    bool disabled = false;
    bool isPullDown = false;
    std::vector<MenuItem> items;
};
// Gives the frame the menu template of programResources(), replacing the menu it
// had; false (menu unchanged) when the resources lack it.
bool loadMenu(Handle frame, unsigned menuId);
std::vector<MenuItem> menuOf(Handle frame);  // empty without a menu
const MenuItem* findMenuItem(const std::vector<MenuItem>& menu, unsigned id);

// ---- Focus and activation ----

// Gives the window the input focus. Its top-level frame becomes the active
// window: WM_ACTIVATE (sent) goes first to the frame that stops being active
// (param1 0), then to the new one (param1 1). The control that loses the focus
// sends its owner WM_CONTROL (id | NOTIFY_KILLFOCUS << 16), the one that gains it
// NOTIFY_SETFOCUS (param2: the control). All are sent, in the order the focus
// moves: the losing control's notification, WM_ACTIVATE 0, WM_ACTIVATE 1, the
// gaining control's notification. When the active frame is destroyed, the most
// recently active remaining visible top-level frame becomes active (and gets
// the focus); when none of them was ever active, no frame is.
void setFocus(Handle window);
Handle focusWindow();
Handle activeWindow();

// ---- Timers ----

// Starts or restarts timer `timerId` on the window; the first tick comes one
// period later. False for a dead window.
bool startTimer(Handle window, unsigned timerId, unsigned milliseconds);
bool stopTimer(Handle window, unsigned timerId);
std::optional<std::uint64_t> nextTimerDue();  // clock milliseconds of the earliest tick

// ---- Messages ----

// The class library installs one procedure per window; it returns true when
// the message was handled. Unhandled messages get the default processing
// (a frame's WM_CLOSE destroys it; nothing else).
using WindowProcedure = std::function<bool(const Message&)>;
void setWindowProcedure(Handle window, WindowProcedure procedure);

void postMessage(Handle window, std::uint32_t id, std::uint32_t param1 = 0, std::uint32_t param2 = 0);
bool sendMessage(Handle window, std::uint32_t id, std::uint32_t param1 = 0, std::uint32_t param2 = 0);
void defaultProcessing(const Message& message);
// Takes the next posted message; when none waits, makes a WM_TIMER for the
// earliest timer that is due (so at most one tick per timer is ever pending).
// False when there is nothing.
bool peekMessage(Message& message);
void dispatchMessage(const Message& message);  // dropped when the window is dead
// Dispatches until nothing is left or WM_QUIT has been taken; returns the count
// of messages dispatched (WM_QUIT is taken, not dispatched).
std::size_t pumpMessages();
bool quitPosted();

// ---- User input (the display and the headless desktop call these) ----

void clickButton(Handle button);                    // WM_COMMAND (id, CMDSRC_PUSHBUTTON) posted to the owner;
                                                    // nothing for a WS_DISABLED button
// Chooses a menu item: WM_COMMAND (id, CMDSRC_MENU) posted to the frame. False,
// and nothing posted, for an unknown id, a pull-down, or a greyed item or one
// under a greyed pull-down.
bool chooseMenuItem(Handle frame, unsigned itemId);
// WM_INITMENU sent to the frame; nothing for an id that is not a pull-down of
// its menu, or for a greyed pull-down (or one under a greyed pull-down).
void initMenu(Handle frame, unsigned pullDownId);
// Typing at the cursor of an entry field, a multi-line edit or an editable
// combination box: refused by a read-only control; an entry field takes no
// character past its limit. Returns the number of characters taken.
std::size_t typeText(Handle control, const std::string& text);
// The display's path for edits made in a widget: the control's whole new text
// and cursor. Refused (false) by a read-only control; cut to an entry field's limit.
bool userEditedText(Handle control, const std::string& text, std::size_t cursor);
void userClose(Handle frame);                       // the system menu's Close: WM_CLOSE posted

// ---- Observers and the event loop ----

enum class Change { Text, Visibility, Geometry, Cursor, Menu, Focus, Activation, Client, TextLimit };
class Observer {
public:
    virtual ~Observer() = default;
    virtual void windowCreated(Handle) {}
    virtual void windowDestroyed(Handle) {}   // called just before the handle dies
    virtual void windowChanged(Handle, Change) {}
    virtual void queueChanged() {}            // a message was posted or a timer started, stopped or rescheduled
};
void addObserver(Observer* observer);
void removeObserver(Observer* observer);

// The display's event loop. runEventLoop() runs it when one is installed, and
// otherwise pumps messages itself, sleeping until the next timer, until WM_QUIT
// (or until nothing can arrive any more: no message waits and no timer runs).
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual void run() = 0;
};
void setEventLoop(EventLoop* loop);
void runEventLoop();

// Tests only: destroys every window without messages, empties the queue, stops
// every timer, clears the quit flag and restores the default metrics. Handles
// are never reused.
void resetWindowSystem();

}  // namespace pm
