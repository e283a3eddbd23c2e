// ORVCLOCK's windows on a real X server, for the window-list test: the program's
// start-up installs the display, the strip is shown as the program shows it and
// its "?" button opens the about window. Once the server has mapped a window,
// the probe reads the window's _NET_WM_STATE over an X connection of its own
// and prints one line per window: a label, a colon and the state names. The
// strip is then hidden, its states dropped as a window manager drops them when
// a window is withdrawn, and shown again. Any failure is one line on standard
// error and exit status 1.
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "clock/clock_window.h"
#include "platform/classlib/iapp.h"
#include "platform/pm/window_system.h"
#include "platform/qt/display.h"
#include "platform/qt/frame_widget.h"

namespace {

constexpr unsigned aboutButtonId = 1004;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "window_list_probe: %s\n", why.c_str());
    std::exit(1);
}

struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeDeleter>;

// The probe's own connection to the server, so that what it reads is what the
// server holds, not what Qt remembers having sent.
class ServerView {
  public:
    ServerView() : connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection) != 0) fail("no X connection of its own");
        const char name[] = "_NET_WM_STATE";
        ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
        if (reply == nullptr) fail("no atom _NET_WM_STATE");
        stateAtom = reply->atom;
    }
    ~ServerView() { xcb_disconnect(connection); }

    std::uint8_t mapState(xcb_window_t window) {
        ReplyOf<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr));
        return reply != nullptr ? reply->map_state : std::uint8_t{XCB_MAP_STATE_UNMAPPED};
    }

    // The names of the window's states, each followed by a space; a property
    // of another type or format is shown as such.
    std::string stateNames(xcb_window_t window) {
        ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, stateAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr));
        if (reply == nullptr) fail("the window's states could not be read");
        if (reply->type == XCB_ATOM_NONE) return "";
        if (reply->type != XCB_ATOM_ATOM || reply->format != 32) {
            return "(type " + std::to_string(reply->type) + ", format " + std::to_string(reply->format) +
                   ") ";
        }
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        std::string names;
        for (std::uint32_t i = 0; i < reply->value_len; ++i) names += atomName(atoms[i]) + " ";
        return names;
    }

    // What a window manager does to a window it withdraws. Done once the
    // server has the deletion, before the display shows the window again.
    void dropStates(xcb_window_t window) {
        xcb_delete_property(connection, window, stateAtom);
        if (!stateNames(window).empty()) fail("the states were not dropped");
    }

  private:
    std::string atomName(xcb_atom_t atom) {
        ReplyOf<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
        if (reply == nullptr) return "(atom " + std::to_string(atom) + ")";
        return std::string(xcb_get_atom_name_name(reply.get()),
                           static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
    }

    xcb_connection_t* connection;
    xcb_atom_t stateAtom = XCB_ATOM_NONE;
};

// Lets the display work until the condition holds, for at most five seconds.
void waitUntil(qtdisplay::Display& display, const std::function<bool()>& condition, const char* what) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        display.processEvents();
        if (condition()) return;
        if (std::chrono::steady_clock::now() > deadline) fail(std::string("timed out waiting until ") + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

xcb_window_t nativeWindow(QWidget* widget) { return static_cast<xcb_window_t>(widget->winId()); }

void waitUntilMapped(qtdisplay::Display& display, ServerView& server, QWidget* window, const char* label) {
    waitUntil(
        display, [&] { return server.mapState(nativeWindow(window)) == XCB_MAP_STATE_VIEWABLE; },
        (std::string("the server mapped the ") + label).c_str());
    // Anything Qt sends right after the map has been handled as well.
    display.processEvents();
}

void printStates(ServerView& server, QWidget* window, const char* label) {
    std::printf("%s: %s\n", label, server.stateNames(nativeWindow(window)).c_str());
}

// The top-level frame on screen other than `known`, or nullptr.
qtdisplay::FrameWidget* otherShownFrame(pm::Handle known) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* frame = dynamic_cast<qtdisplay::FrameWidget*>(widget);
        if (frame != nullptr && frame->isVisible() && frame->frame() != known) return frame;
    }
    return nullptr;
}

}  // namespace

int main() {
    static int argc = 1;
    static char programName[] = "window_list_probe";
    static char* argv[] = {programName, nullptr};
    qtdisplay::Display& display = qtdisplay::Display::install(argc, argv);  // the one the start-up made
    if (QGuiApplication::platformName() != QLatin1String("xcb")) fail("not on the xcb platform");
    ServerView server;
    ICurrentApplication::current();

    auto strip = static_cast<pm::Handle>((new ClockWindow(nullptr))->handle());
    QWidget* stripWindow = display.widgetFor(strip);
    if (stripWindow == nullptr) fail("the strip is not on screen");
    waitUntilMapped(display, server, stripWindow, "strip");
    printStates(server, stripWindow, "strip");

    auto* aboutButton =
        qobject_cast<QAbstractButton*>(display.widgetFor(pm::childWithId(strip, aboutButtonId)));
    if (aboutButton == nullptr) fail("the strip has no \"?\" button");
    aboutButton->click();
    qtdisplay::FrameWidget* aboutWindow = nullptr;
    waitUntil(
        display, [&] { return (aboutWindow = otherShownFrame(strip)) != nullptr; },
        "the about window opened");
    waitUntilMapped(display, server, aboutWindow, "about window");
    printStates(server, aboutWindow, "about");

    pm::showWindow(strip, false);
    waitUntil(
        display, [&] { return server.mapState(nativeWindow(stripWindow)) == XCB_MAP_STATE_UNMAPPED; },
        "the server unmapped the strip");
    server.dropStates(nativeWindow(stripWindow));
    pm::showWindow(strip, true);
    waitUntilMapped(display, server, stripWindow, "strip again");
    printStates(server, stripWindow, "strip shown again");

    // The program ends as ORVCLOCK does, when its last window has closed.
    pm::userClose(aboutWindow->frame());
    pm::userClose(strip);
    ICurrentApplication::current().run();
    return 0;
}
