// The message trace that the model's and the display's tests share (see message_trace.h).
#include "tests/support/message_trace.h"

namespace {

// Turns messages into short tokens and collects them in one string. watch installs a procedure
// that passes each message through describe and add; take hands the string over and begins a new
// one. describe unpacks parameters that hold two 16-bit halves, and codes without a word of their
// own come out as numbers.
std::string commandSource(std::uint32_t param2) {
    switch (param2 & 0xFFFF) {
        case pm::CMDSRC_PUSHBUTTON:
            return "button";
        case pm::CMDSRC_MENU:
            return "menu";
        default:
            return std::to_string(param2 & 0xFFFF);
    }
}

std::string notification(std::uint32_t code) {
    switch (code) {
        case pm::NOTIFY_SETFOCUS:
            return "setfocus";
        case pm::NOTIFY_KILLFOCUS:
            return "killfocus";
        default:
            return std::to_string(code);
    }
}

}  // namespace

std::string describe(const pm::Message& message) {
    switch (message.id) {
        case pm::WM_CLOSE:
            return "close";
        case pm::WM_DESTROY:
            return "destroy";
        case pm::WM_QUIT:
            return "quit";
        case pm::WM_ACTIVATE:
            return "activate(" + std::to_string(message.param1) + ")";
        case pm::WM_COMMAND:
            return "command(" + std::to_string(message.param1 & 0xFFFF) + "," +
                   commandSource(message.param2) + ")";
        case pm::WM_TIMER:
            return "timer(" + std::to_string(message.param1) + ")@" +
                   std::to_string(pm::clock().milliseconds());
        case pm::WM_CONTROL:
            // The low half of param1 is the control's id and the high half the notification code.
            return "control(" + std::to_string(message.param1 & 0xFFFF) + "," +
                   notification(message.param1 >> 16) + ")";
        case pm::WM_INITMENU:
            return "initmenu(" + std::to_string(message.param1 & 0xFFFF) + ")";
        default:
            return "message(" + std::to_string(message.id) + ")";
    }
}

void MessageTrace::watch(pm::Handle window, const std::string& name) {
    // The procedure holds a pointer to this trace, so the trace must live as long as the window
    // can receive messages; the name is copied.
    pm::setWindowProcedure(window, [this, name](const pm::Message& message) {
        add(name + "." + describe(message));
        return false;
    });
}

void MessageTrace::add(const std::string& token) {
    if (!trace.empty()) trace += ' ';
    trace += token;
}

std::string MessageTrace::take() {
    std::string taken;
    // The swap leaves the trace empty for the next call.
    taken.swap(trace);
    return taken;
}
