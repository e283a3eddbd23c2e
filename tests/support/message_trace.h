// A trace of the messages that windows receive, as one string of short tokens
// ("main.activate(1) dialog.command(102,button)"), so that a test compares order
// and presence with one assertion.
#pragma once

#include <string>

#include "platform/pm/window_system.h"

class MessageTrace {
  public:
    // Installs a procedure on the window that records each message under the
    // window's name and leaves it unhandled, so that default processing follows.
    void watch(pm::Handle window, const std::string& name);
    void add(const std::string& token);
    // The trace so far; the next call starts a new one.
    std::string take();

  private:
    std::string trace;
};

// "close", "destroy", "activate(1)", "command(102,button)", "command(311,menu)",
// "timer(100)@5000" (with the clock's milliseconds), "control(101,killfocus)",
// "initmenu(310)", "quit"; any other message as its number.
std::string describe(const pm::Message& message);
