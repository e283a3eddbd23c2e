// What the window-list probes share (see window_state_probe.h).
#include "tests/support/window_state_probe.h"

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

struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeDeleter>;

xcb_window_t nativeWindow(QWidget* widget) { return static_cast<xcb_window_t>(widget->winId()); }

qtdisplay::Display& displayOnXcb() {
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    qtdisplay::Display& display = qtdisplay::Display::install(argc, argv);  // the one the start-up made
    if (QGuiApplication::platformName() != QLatin1String("xcb")) failProbe("not on the xcb platform");
    return display;
}

bool isAmong(const std::vector<pm::Handle>& frames, pm::Handle frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

// The top-level frame on screen that is not among the given ones, or nullptr.
qtdisplay::FrameWidget* otherShownFrame(const std::vector<pm::Handle>& frames) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* frame = dynamic_cast<qtdisplay::FrameWidget*>(widget);
        if (frame != nullptr && frame->isVisible() && !isAmong(frames, frame->frame())) return frame;
    }
    return nullptr;
}

}  // namespace

void failProbe(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(1);
}

ServerView::ServerView() : connection(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection) != 0) failProbe("no X connection of its own");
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
    return reply != nullptr ? reply->map_state : std::uint8_t{XCB_MAP_STATE_UNMAPPED};
}

std::string ServerView::stateNames(QWidget* window) {
    ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, nativeWindow(window), stateAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    if (reply == nullptr) failProbe("the window's states could not be read");
    if (reply->type == XCB_ATOM_NONE) return "";
    if (reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return "(type " + std::to_string(reply->type) + ", format " + std::to_string(reply->format) + ") ";
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::string names;
    for (std::uint32_t i = 0; i < reply->value_len; ++i) names += atomName(atoms[i]) + " ";
    return names;
}

void ServerView::dropStates(QWidget* window) {
    xcb_delete_property(connection, nativeWindow(window), stateAtom);
    if (!stateNames(window).empty()) failProbe("the states were not dropped");
}

std::string ServerView::atomName(xcb_atom_t atom) {
    ReplyOf<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    if (reply == nullptr) return "(atom " + std::to_string(atom) + ")";
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

WindowStateProbe::WindowStateProbe() : shown(displayOnXcb()) { ICurrentApplication::current(); }

QWidget* WindowStateProbe::printFirstWindow(pm::Handle frame, const std::string& label) {
    QWidget* window = shown.widgetFor(frame);
    if (window == nullptr) failProbe("the window \"" + label + "\" is not on screen");
    printStatesOnceMapped(window, label);
    frames.push_back(frame);
    return window;
}

void WindowStateProbe::printOpenedWindow(const std::string& label) {
    qtdisplay::FrameWidget* opened = nullptr;
    waitUntil([&] { return (opened = otherShownFrame(frames)) != nullptr; },
              "the window \"" + label + "\" opened");
    printStatesOnceMapped(opened, label);
    frames.push_back(opened->frame());
}

void WindowStateProbe::printStatesOnceMapped(QWidget* window, const std::string& label) {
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
        if (condition()) return;
        if (std::chrono::steady_clock::now() > deadline) failProbe("timed out waiting until " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void WindowStateProbe::closeAllAndRun() {
    for (pm::Handle frame : frames) pm::userClose(frame);
    ICurrentApplication::current().run();
}

}  // namespace test_support
