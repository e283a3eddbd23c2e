// Windows of the model: their creation from specifications and dialog
// templates, their destruction, attributes and geometry, the observers that
// watch them, and the reset that tests use.
#include "platform/pm/window_system.h"

#include <algorithm>

#include "platform/pm/decisions.h"
#include "platform/pm/model_state.h"

namespace pm {
namespace detail {

// The desktop is in the table from the start, so a top-level window passes the same parent check
// in createWindow as any child. Its own parent stays NullHandle.
ModelState::ModelState() {
    Window desktop;
    desktop.handle = DesktopHandle;
    desktop.windowClass = WindowClass::Desktop;
    desktop.visible = true;
    windows.emplace(DesktopHandle, desktop);
}

ModelState& model() {
    static ModelState* const state = new ModelState;  // never destroyed: usable until the process ends
    return *state;
}

// A std::map leaves its other entries in place when one is added or erased, which is why the
// pointer survives the creation of further windows.
Window* findWindow(Handle handle) {
    auto& windows = model().windows;
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

bool isControl(const Window& window) {
    return window.windowClass != WindowClass::Frame && window.windowClass != WindowClass::Desktop;
}

// Climbs until the parent is the desktop, so a top-level window is its own ancestor. The desktop
// has no parent to climb to and gives NullHandle.
Handle topLevelAncestor(Handle handle) {
    Window* window = findWindow(handle);
    while (window != nullptr && window->parent != DesktopHandle) window = findWindow(window->parent);
    return window != nullptr ? window->handle : NullHandle;
}

namespace {

// Compares addresses only and does not touch the observer, which may already be gone after
// removing itself.
bool stillObserving(Observer* observer) {
    auto& observers = model().observers;
    return std::find(observers.begin(), observers.end(), observer) != observers.end();
}

// Observers may add or remove observers while they are told; each one still
// registered when its turn comes is told once.
template <typename Call>
void tellObservers(Call call) {
    // The loop runs over a copy because a call may change the registered list, which would
    // invalidate its iterators. An observer added during the round is first told of the next
    // change.
    std::vector<Observer*> observers = model().observers;
    for (Observer* observer : observers) {
        if (stillObserving(observer)) call(*observer);
    }
}

}  // namespace

void notifyCreated(Handle handle) {
    tellObservers([handle](Observer& observer) { observer.windowCreated(handle); });
}
void notifyDestroyed(Handle handle) {
    tellObservers([handle](Observer& observer) { observer.windowDestroyed(handle); });
}
void notifyChanged(Handle handle, Change change) {
    tellObservers([handle, change](Observer& observer) { observer.windowChanged(handle, change); });
}
void notifyQueueChanged() {
    tellObservers([](Observer& observer) { observer.queueChanged(); });
}

}  // namespace detail

using detail::findWindow;
using detail::model;
using detail::Window;

namespace {

constexpr unsigned DefaultTextLimit = 32;

// A dying window takes no new children: destroyChildren has already walked its list by the time
// WM_DESTROY is sent, so a child made in that handler would outlive its parent.
bool acceptsChildren(Handle parent) {
    Window* window = findWindow(parent);
    return window != nullptr && !window->beingDestroyed;
}

Handle liveOwnerOrNone(Handle owner) { return findWindow(owner) != nullptr ? owner : NullHandle; }

// Windows other than frames get no flags, which makes their frameInsets zero. Only the sizing
// border is taken over from the style.
std::uint32_t effectiveFrameFlags(const WindowSpec& spec) {
    if (spec.windowClass != WindowClass::Frame) return 0;
    // A sizing border asked for by the frame style counts as one asked for by the creation flags.
    return spec.frameFlags | (spec.style & FS_SIZEBORDER);
}

Window windowFromSpec(const WindowSpec& spec, Handle handle) {
    Window window;
    window.handle = handle;
    window.windowClass = spec.windowClass;
    window.parent = spec.parent;
    window.owner = liveOwnerOrNone(spec.owner);
    window.id = spec.id;
    window.style = spec.style;
    window.frameFlags = effectiveFrameFlags(spec);
    window.rect = spec.rect;
    window.font = spec.font;
    window.foreground = spec.foreground;
    window.background = spec.background;
    window.visible = (spec.style & WS_VISIBLE) != 0;
    window.text = spec.text;
    if (spec.windowClass == WindowClass::EntryField) {
        window.textLimit = spec.textLimit == 0 ? DefaultTextLimit : spec.textLimit;
        if (window.text.size() > window.textLimit) window.text.resize(window.textLimit);
    }
    // The cursor is placed after the text has been cut: 40 characters in a field with a limit of
    // 32 put it at 32, not behind the end at 40.
    window.cursor = spec.cursorAtEnd ? window.text.size() : 0;
    return window;
}

// Position and size are rounded separately, so edges may differ by a pixel from a conversion of
// the sum: at a character width of 6, x 3 and width 3 end at 4 + 4 = 8, while 6 units are 9
// pixels.
Rect pixelsFromDialogUnits(int x, int y, int width, int height) {
    return Rect{dialogUnitsToPixelsX(x), dialogUnitsToPixelsY(y), dialogUnitsToPixelsX(width),
                dialogUnitsToPixelsY(height)};
}

WindowSpec frameSpecFrom(const DialogTemplate& dialog, Handle parent, Handle owner) {
    WindowSpec spec;
    spec.windowClass = WindowClass::Frame;
    spec.parent = parent;
    spec.owner = owner;
    spec.id = dialog.id;
    spec.text = dialog.title;
    spec.style = dialog.style;
    spec.frameFlags = dialog.frameFlags;
    spec.rect = pixelsFromDialogUnits(dialog.x, dialog.y, dialog.width, dialog.height);
    spec.font = dialog.font;
    return spec;
}

// The frame is both parent and owner: as parent it takes the control down with it, as owner it
// receives the control's WM_CONTROL focus messages.
WindowSpec controlSpecFrom(const ControlTemplate& control, Handle frame) {
    WindowSpec spec;
    spec.windowClass = control.windowClass;
    spec.parent = frame;
    spec.owner = frame;
    spec.id = control.id;
    spec.text = control.text;
    spec.style = control.style;
    spec.rect = pixelsFromDialogUnits(control.x, control.y, control.width, control.height);
    spec.font = control.font;
    spec.foreground = control.foreground;
    spec.background = control.background;
    spec.textLimit = control.textLimit;
    spec.cursorAtEnd = control.cursorAtEnd;
    return spec;
}

std::size_t windowsKeepingProgramRunning() {
    std::size_t count = 0;
    for (const auto& [handle, window] : model().windows) {
        if (decisions::keepsProgramRunning(window.parent, window.owner)) ++count;
    }
    return count;
}

// The message goes straight into the queue, since postMessage drops what is addressed to no live
// window. For the same reason the flag is set here by hand.
void postQuit() {
    model().quitPosted = true;
    model().queue.push_back(Message{NullHandle, WM_QUIT, 0, 0});
    detail::notifyQueueChanged();
}

void destroyChildren(Handle handle) {
    Window* window = findWindow(handle);
    if (window == nullptr) return;
    // A copy, because each destroyed child erases itself from the parent's list. A child that went
    // in the meantime, through a sibling's WM_DESTROY handler for instance, is not found by
    // destroyWindow and skipped.
    std::vector<Handle> children = window->children;
    for (Handle child : children) destroyWindow(child);
}

// The handle dies: the window leaves its parent, its frame's client slot and
// the focus, and goes from the table.
void removeWindow(Handle handle) {
    Window* window = findWindow(handle);
    if (window == nullptr) return;
    // Read before the erase, which leaves the window pointer dangling.
    Handle parentHandle = window->parent;
    // Must come before the erase: handing the focus on to the enclosing frame means climbing from
    // this window through its parents, which needs its table entry.
    detail::forgetFocusOf(handle);
    model().windows.erase(handle);
    if (Window* parent = findWindow(parentHandle)) {
        std::erase(parent->children, handle);
        if (parent->client == handle) parent->client = NullHandle;
    }
}

// The client's rectangle is relative to the frame's lower-left corner, so the frame's position
// plays no part. A frame of 108 x 78 with insets of 4 and a top of 24 gives a client at 4,4 of 100
// x 50. A frame smaller than its insets gives a size of 0 rather than a negative one.
void layOutClient(Handle frameHandle) {
    Window* frame = findWindow(frameHandle);
    if (frame == nullptr || frame->client == NullHandle) return;
    Insets insets = frameInsets(frame->frameFlags);
    Rect clientRect{insets.left, insets.bottom, std::max(0, frame->rect.width - insets.left - insets.right),
                    std::max(0, frame->rect.height - insets.top - insets.bottom)};
    // Going through setWindowRect tells the observers and lays out the client's own client in
    // turn, if it has one.
    setWindowRect(frame->client, clientRect);
}

}  // namespace

Handle createWindow(const WindowSpec& spec) {
    if (spec.windowClass == WindowClass::Desktop || !acceptsChildren(spec.parent)) return NullHandle;
    auto& state = model();
    // The counter only goes up, and resetWindowSystem leaves it alone, so an old handle does not
    // come to name a newer window. A child's handle is thereby greater than its parent's, which
    // the reset relies on.
    Handle handle = state.nextHandle++;
    state.windows.emplace(handle, windowFromSpec(spec, handle));
    findWindow(spec.parent)->children.push_back(handle);
    // Told last, when the window is in the table and in its parent's list, so that an observer can
    // look it up from either side. An observer may destroy it at once; the handle returned is then
    // already dead.
    detail::notifyCreated(handle);
    return handle;
}

Handle loadDialog(unsigned templateId, Handle parent, Handle owner) {
    const DialogTemplate* dialog = programResources().findDialog(templateId);
    if (dialog == nullptr) return NullHandle;
    Handle frame = createWindow(frameSpecFrom(*dialog, parent, owner));
    if (frame == NullHandle) return NullHandle;
    // Controls are created in template order, which becomes the order of the frame's children.
    // Should an observer destroy the frame meanwhile, createWindow refuses the remaining controls.
    for (const ControlTemplate& control : dialog->controls) createWindow(controlSpecFrom(control, frame));
    return frame;
}

void destroyWindow(Handle handle) {
    Window* window = findWindow(handle);
    if (window == nullptr || handle == DesktopHandle || window->beingDestroyed) return;
    // Set before anything else runs: a procedure that calls destroyWindow for the same window
    // during WM_DESTROY then returns at once, and setFocus, startTimer and createWindow turn the
    // dying window down.
    window->beingDestroyed = true;
    // Both answers are needed after the window is gone, so they are taken while it can still be
    // read.
    bool keptProgramRunning = decisions::keepsProgramRunning(window->parent, window->owner);
    bool wasActive = model().active == handle;

    // Children go first, while their parent still exists. From here on procedures and observers
    // run, so the window is addressed by its handle and no longer through the pointer.
    destroyChildren(handle);
    detail::stopTimersOf(handle);
    // Sent while the window is still in the table, since a message to an unknown handle is not
    // delivered. Observers are told next and can still read its attributes; only then is it
    // removed.
    sendMessage(handle, WM_DESTROY);
    detail::notifyDestroyed(handle);
    removeWindow(handle);

    // After the removal, so that the dead frame is neither in the activation history nor among the
    // visible frames from which the next one is picked.
    if (wasActive) detail::activateAfterActiveFrameDestroyed();
    // The count is taken afresh, without this window and after the next frame's activation, whose
    // handlers may themselves have created or destroyed windows.
    if (decisions::endsProgram(keptProgramRunning, windowsKeepingProgramRunning())) postQuit();
}

bool isWindow(Handle handle) { return findWindow(handle) != nullptr; }

// An unknown handle reads as Desktop, just like the desktop itself; isWindow tells the two apart.
WindowClass windowClass(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->windowClass : WindowClass::Desktop;
}

Handle parentOf(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->parent : NullHandle;
}

Handle ownerOf(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->owner : NullHandle;
}

unsigned windowId(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->id : 0;
}

// Returns a copy in creation order, so a caller may create or destroy windows while walking it.
std::vector<Handle> childrenOf(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->children : std::vector<Handle>{};
}

// Looks at direct children only; when several share the id, the one created first is found.
Handle childWithId(Handle parent, unsigned id) {
    for (Handle child : childrenOf(parent)) {
        if (windowId(child) == id) return child;
    }
    return NullHandle;
}

std::vector<Handle> topLevelWindows() { return childrenOf(DesktopHandle); }

std::string windowText(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->text : std::string{};
}

// True means that the shown text changed; a dead handle and an unchanged text both give false.
bool setWindowText(Handle handle, const std::string& text) {
    Window* window = findWindow(handle);
    if (window == nullptr) return false;
    std::string shown = text;
    if (window->windowClass == WindowClass::EntryField && shown.size() > window->textLimit) {
        shown.resize(window->textLimit);
    }
    // Compared after the cut: a field with a limit of 5 showing "abcde" does not change when given
    // "abcdefg", and no observer is told.
    if (shown == window->text) return false;
    window->text = shown;
    bool cursorMoved = window->cursor > shown.size();
    // The cursor is pulled back before anyone is told, so an observer of the text change does not
    // find it behind the end. A cursor that still fits stays where it is.
    if (cursorMoved) window->cursor = shown.size();
    detail::notifyChanged(handle, Change::Text);
    // An observer may have destroyed the window on hearing of the text.
    if (cursorMoved && isWindow(handle)) detail::notifyChanged(handle, Change::Cursor);
    return true;
}

std::uint32_t windowStyle(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->style : 0;
}

std::uint32_t frameFlagsOf(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->frameFlags : 0;
}

std::string presentationFont(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->font : std::string{};
}

std::optional<Rgb> foregroundColor(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->foreground : std::nullopt;
}

std::optional<Rgb> backgroundColor(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr ? window->background : std::nullopt;
}

Rect windowRect(Handle handle) {
    // The desktop's size is kept in the model state and not in its window entry, whose rectangle
    // is not used.
    if (handle == DesktopHandle) return Rect{0, 0, model().desktopSize.width, model().desktopSize.height};
    Window* window = findWindow(handle);
    return window != nullptr ? window->rect : Rect{};
}

void setWindowRect(Handle handle, Rect rect) {
    Window* window = findWindow(handle);
    // An unchanged rectangle ends here, without a notification and without another layout of the
    // client.
    if (window == nullptr || handle == DesktopHandle || window->rect == rect) return;
    // Worked out before the old rectangle is overwritten. A mere move needs no layout, because the
    // client's position is relative to the frame.
    bool resized = window->rect.width != rect.width || window->rect.height != rect.height;
    window->rect = rect;
    detail::notifyChanged(handle, Change::Geometry);
    if (resized) layOutClient(handle);
}

// The lower-left corner stays put, so a change of height moves the top edge.
void setWindowSize(Handle handle, Size size) {
    Rect rect = windowRect(handle);
    setWindowRect(handle, Rect{rect.x, rect.y, size.width, size.height});
}

// Tells the window's own flag; a visible child of a hidden frame still counts as visible.
bool isVisible(Handle handle) {
    Window* window = findWindow(handle);
    return window != nullptr && window->visible;
}

void showWindow(Handle handle, bool visible) {
    Window* window = findWindow(handle);
    if (window == nullptr || handle == DesktopHandle || window->visible == visible) return;
    window->visible = visible;
    detail::notifyChanged(handle, Change::Visibility);
}

void setClient(Handle frameHandle, Handle client) {
    Window* frame = findWindow(frameHandle);
    if (frame == nullptr || frame->windowClass != WindowClass::Frame) return;
    // NullHandle is let through on purpose: it empties the client slot.
    if (client != NullHandle && findWindow(client) == nullptr) return;
    if (frame->client == client) return;
    // The client keeps its size until the frame's size changes: a program reads
    // the client's size after setting it, to size the frame around it.
    frame->client = client;
    detail::notifyChanged(frameHandle, Change::Client);
}

Handle clientOf(Handle frameHandle) {
    Window* frame = findWindow(frameHandle);
    return frame != nullptr ? frame->client : NullHandle;
}

// The observer is not owned and must be removed before it dies. A second registration is ignored,
// as it would have the observer told twice of each change.
void addObserver(Observer* observer) {
    auto& observers = model().observers;
    if (observer == nullptr || std::find(observers.begin(), observers.end(), observer) != observers.end())
        return;
    observers.push_back(observer);
}

void removeObserver(Observer* observer) { std::erase(model().observers, observer); }

// Windows go without destroyWindow, so no WM_DESTROY is sent, no other frame is activated and no
// WM_QUIT is posted. Observers, clock, event loop and the handle counter are left as they are.
void resetWindowSystem() {
    auto& state = model();
    // The handles are collected first because erasing during the walk would invalidate the
    // iterator. The map yields them in ascending order, which is the order of creation.
    std::vector<Handle> handles;
    for (const auto& [handle, window] : state.windows) {
        if (handle != DesktopHandle) handles.push_back(handle);
    }
    // Children were made after their parents: telling in reverse order tells children first.
    std::reverse(handles.begin(), handles.end());
    for (Handle handle : handles) {
        detail::notifyDestroyed(handle);
        state.windows.erase(handle);
    }
    // The windows were erased directly, without removeWindow, so the desktop still lists its
    // former children.
    state.windows.at(DesktopHandle).children.clear();
    state.queue.clear();
    detail::stopAllTimers();
    detail::forgetFocusAndActivation();
    state.quitPosted = false;
    state.fontMetrics = FontMetrics{};
    state.frameMetrics = FrameMetrics{};
    state.desktopSize = Size{1920, 1080};
}

}  // namespace pm
