// What the window-list probes share (see window_state_probe.h).
#include "tests/support/window_state_probe.h"

#include <xcb/randr.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/classlib/iapp.h"
#include "platform/qt/frame_widget.h"

namespace test_support {
namespace {

// Two connections to one X server work side by side here: Qt's shows and closes the windows, and a
// separate xcb one asks the server what it holds about them. The probe lets Qt handle its events
// until a condition holds, prints the window's state names and then remembers the frame, so that
// the next search for a newly opened window passes over it. Questions over the xcb connection wait
// for their reply at once. Failures that would spoil a result end the process in failProbe, so
// callers get no error to check.
struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
// xcb hands over replies and errors as malloc'ed blocks that the caller must release with free,
// not delete. A null reply needs no release.
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeDeleter>;

// winId() makes Qt create the native window if there is none yet. X window ids hold for the whole
// server, so this one also works over the probe's own connection.
xcb_window_t nativeWindow(QWidget* widget) { return static_cast<xcb_window_t>(widget->winId()); }

qtdisplay::Display& displayOnXcb() {
    // Static, so that they outlive this call: a QApplication needs its argc and argv for as long
    // as it lives.
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    qtdisplay::Display& display = qtdisplay::Display::install(argc, argv);  // the one the start-up made
    // On another platform winId() would not be an X window id, and every question to the server
    // would be about nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) failProbe("not on the xcb platform");
    return display;
}

bool isAmong(const std::vector<pm::Handle>& frames, pm::Handle frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

// The top-level frame on screen that is not among the given ones, or nullptr.
qtdisplay::FrameWidget* otherShownFrame(const std::vector<pm::Handle>& frames) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Qt's list also holds top-level widgets of other kinds; for them the cast gives nullptr.
        auto* frame = dynamic_cast<qtdisplay::FrameWidget*>(widget);
        if (frame != nullptr && frame->isVisible() && !isAmong(frames, frame->frame())) return frame;
    }
    return nullptr;
}

}  // namespace

// std::exit does not unwind the stack, so local objects are not destroyed; the system closes an
// open X connection with the process.
void failProbe(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(1);
}

ServerView::ServerView() : connection(xcb_connect(nullptr, nullptr)) {
    // xcb_connect returns a connection object even when it fails, so a null test would miss the
    // failure.
    if (xcb_connection_has_error(connection) != 0) failProbe("no X connection of its own");
    // An array, not a pointer, so that sizeof counts the characters: 14 with the NUL, hence 13
    // sent.
    const char name[] = "_NET_WM_STATE";
    ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
    if (reply == nullptr) failProbe("no atom _NET_WM_STATE");
    stateAtom = reply->atom;
}

ServerView::~ServerView() { xcb_disconnect(connection); }

std::uint8_t ServerView::mapState(QWidget* window) {
    ReplyOf<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, nativeWindow(window)), nullptr));
    // No reply counts as unmapped, so a wait for the map goes on to its time limit instead of
    // failing here.
    return reply != nullptr ? reply->map_state : std::uint8_t{XCB_MAP_STATE_UNMAPPED};
}

std::string ServerView::stateNames(QWidget* window) {
    // The length 64 is in 32-bit units, so at most 64 atoms are read; the 0 before the window
    // leaves the property in place.
    ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, nativeWindow(window), stateAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    if (reply == nullptr) failProbe("the window's states could not be read");
    // The server answers for a property that does not exist with type None. That is a valid
    // result, a window without states, and no failure.
    if (reply->type == XCB_ATOM_NONE) return "";
    if (reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return "(type " + std::to_string(reply->type) + ", format " + std::to_string(reply->format) + ") ";
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::string names;
    // value_len counts items of the reply's format, not bytes: two 32-bit atoms give 2, though
    // they fill 8 bytes.
    for (std::uint32_t i = 0; i < reply->value_len; ++i) names += atomName(atoms[i]) + " ";
    return names;
}

void ServerView::dropStates(QWidget* window) {
    // This only queues the request. Reading the states back sends it and waits for an answer, and
    // since the server handles one connection's requests in order, the deletion is done by then.
    xcb_delete_property(connection, nativeWindow(window), stateAtom);
    if (!stateNames(window).empty()) failProbe("the states were not dropped");
}

xcb_window_t ServerView::root() const {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

ServerView::Place ServerView::placeOf(QWidget* window) {
    ReplyOf<xcb_get_geometry_reply_t> screen(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root()), nullptr));
    ReplyOf<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, nativeWindow(window)), nullptr));
    // The window's own corner is translated to the root, because the geometry reply gives a
    // position relative to the parent, which may be a window manager's frame.
    ReplyOf<xcb_translate_coordinates_reply_t> corner(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, nativeWindow(window), root(), 0, 0), nullptr));
    if (screen == nullptr || size == nullptr || corner == nullptr)
        failProbe("the window's place could not be read");
    // X counts y downwards from the top. On a screen 768 high, a window 200 high with its top at
    // 100 ends at 300, so it stands 468 above the lower edge.
    return Place{corner->dst_x, screen->height - (corner->dst_y + size->height)};
}

void ServerView::resizeScreen(int width, int height) {
    ReplyOf<xcb_randr_get_screen_resources_reply_t> resources(xcb_randr_get_screen_resources_reply(
        connection, xcb_randr_get_screen_resources(connection, root()), nullptr));
    if (resources == nullptr || resources->num_outputs < 1 || resources->num_crtcs < 1) {
        failProbe("the server has no RandR output to resize");
    }
    xcb_randr_output_t output = xcb_randr_get_screen_resources_outputs(resources.get())[0];
    xcb_randr_crtc_t crtc = xcb_randr_get_screen_resources_crtcs(resources.get())[0];
    xcb_randr_mode_t mode = XCB_NONE;
    const xcb_randr_mode_info_t* modes = xcb_randr_get_screen_resources_modes(resources.get());
    for (int i = 0; i < xcb_randr_get_screen_resources_modes_length(resources.get()); ++i) {
        if (modes[i].width == width && modes[i].height == height) mode = modes[i].id;
    }
    if (mode == XCB_NONE) {
        std::string name = std::to_string(width) + "x" + std::to_string(height);
        // Only the size and the name are filled in; the timings stay zero.
        xcb_randr_mode_info_t info{};
        info.width = static_cast<std::uint16_t>(width);
        info.height = static_cast<std::uint16_t>(height);
        info.name_len = static_cast<std::uint16_t>(name.size());
        ReplyOf<xcb_randr_create_mode_reply_t> made(xcb_randr_create_mode_reply(
            connection, xcb_randr_create_mode(connection, root(), info, info.name_len, name.c_str()),
            nullptr));
        if (made == nullptr) failProbe("the server made no mode " + name);
        mode = made->mode;
        // A mode must belong to the output before the output can show it. The check waits for the
        // server and returns null on success, so the branch runs only on an error.
        if (ReplyOf<xcb_generic_error_t> error{
                xcb_request_check(connection, xcb_randr_add_output_mode_checked(connection, output, mode))}) {
            failProbe("the output took no mode " + name);
        }
    }
    // A screen is never smaller than what its output shows: it grows before the mode, and shrinks after it.
    auto setSize = [&] {
        // 960 pixels count as 254 mm, which is 96 pixels to the inch; the division rounds down, so
        // 1024 pixels give 270 mm.
        auto millimetres = [](int pixels) { return static_cast<std::uint32_t>(pixels * 254 / 960); };
        if (ReplyOf<xcb_generic_error_t> error{xcb_request_check(
                connection,
                xcb_randr_set_screen_size_checked(connection, root(), static_cast<std::uint16_t>(width),
                                                  static_cast<std::uint16_t>(height), millimetres(width),
                                                  millimetres(height)))}) {
            failProbe("the screen took no size " + std::to_string(width) + "x" + std::to_string(height));
        }
    };
    ReplyOf<xcb_get_geometry_reply_t> screen(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root()), nullptr));
    bool grows = screen != nullptr && (width > screen->width || height > screen->height);
    if (grows) setSize();
    ReplyOf<xcb_randr_set_crtc_config_reply_t> shown(xcb_randr_set_crtc_config_reply(
        connection,
        xcb_randr_set_crtc_config(connection, crtc, XCB_CURRENT_TIME, resources->config_timestamp, 0, 0, mode,
                                  XCB_RANDR_ROTATION_ROTATE_0, 1, &output),
        nullptr));
    // The server can refuse in a regular reply, for instance when the configuration changed after
    // the timestamp was read, so the status counts as well.
    if (shown == nullptr || shown->status != XCB_RANDR_SET_CONFIG_SUCCESS)
        failProbe("the output took no new mode");
    if (!grows) setSize();
}

std::string ServerView::atomName(xcb_atom_t atom) {
    ReplyOf<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    if (reply == nullptr) return "(atom " + std::to_string(atom) + ")";
    // The name comes without a terminating NUL, so its length must be passed.
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

// Members are initialised in the order of their declaration, so the platform is checked before the
// server view opens its connection.
WindowStateProbe::WindowStateProbe() : shown(displayOnXcb()) { ICurrentApplication::current(); }

QWidget* WindowStateProbe::printFirstWindow(pm::Handle frame, const std::string& label) {
    QWidget* window = shown.widgetFor(frame);
    if (window == nullptr) failProbe("the window \"" + label + "\" is not on screen");
    printStatesOnceMapped(window, label);
    // firstWindow() and lastWindow() read this list and need at least one entry, so this call
    // comes before them.
    frames.push_back(frame);
    return window;
}

void WindowStateProbe::printOpenedWindow(const std::string& label) {
    qtdisplay::FrameWidget* opened = nullptr;
    // The condition also stores the frame it finds. A timeout ends the process, so `opened` is not
    // null after the wait.
    waitUntil([&] { return (opened = otherShownFrame(frames)) != nullptr; },
              "the window \"" + label + "\" opened");
    printStatesOnceMapped(opened, label);
    frames.push_back(opened->frame());
}

void WindowStateProbe::printStatesOnceMapped(QWidget* window, const std::string& label) {
    // Viewable means that the window and all its ancestors are mapped, which Qt's isVisible() does
    // not tell.
    waitUntil([&] { return view.mapState(window) == XCB_MAP_STATE_VIEWABLE; },
              "the server mapped the window \"" + label + "\"");
    // Anything Qt sends right after the map has been handled as well.
    shown.processEvents();
    std::printf("%s: %s\n", label.c_str(), view.stateNames(window).c_str());
}

void WindowStateProbe::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        shown.processEvents();
        // Tested before the deadline, so a condition that already holds succeeds even if handling
        // the events took long.
        if (condition()) return;
        if (std::chrono::steady_clock::now() > deadline) failProbe("timed out waiting until " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void WindowStateProbe::closeAllAndRun() {
    // A window that was opened but never printed is not in the list; it stays open and keeps the
    // loop running.
    for (pm::Handle frame : frames) pm::userClose(frame);
    ICurrentApplication::current().run();
}

}  // namespace test_support
