// What the class-library tests share: a headless desktop per test, a trace of
// the events that handlers saw, and a handler that records them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/ievent.h"
#include "platform/classlib/ihandler.h"
#include "platform/classlib/os2win.h"
#include "platform/testing/headless_desktop.h"

namespace classlibtest {

// A token for the event: "C258" for a command, "T100" for a timer tick, "X"
// for a close request, "M401" for a pull-down about to show, else the id.
inline std::string tokenFor(const IEvent& event) {
    unsigned long first = event.parameter1().number1();
    switch (event.eventId()) {
        case WM_COMMAND:
            return "C" + std::to_string(first);
        case WM_TIMER:
            return "T" + std::to_string(event.parameter1().asUnsignedLong());
        case WM_CLOSE:
            return "X";
        case WM_INITMENU:
            return "M" + std::to_string(first);
        default:
            return "#" + std::to_string(event.eventId());
    }
}

// Records "name:token " for each event of one kind that it is offered and
// answers with a fixed result.
class Recorder : public IHandler {
  public:
    Recorder(std::string& traceOut, std::string handlerName, unsigned long recordedEventId,
             bool result = false)
        : trace(traceOut), name(std::move(handlerName)), eventId(recordedEventId), answer(result) {}
    Boolean dispatch(IEvent& event) override {
        if (event.eventId() != eventId) return false;
        trace += name + ":" + tokenFor(event) + " ";
        return answer;
    }

  private:
    std::string& trace;
    std::string name;
    unsigned long eventId;
    bool answer;
};

class ClasslibTest : public ::testing::Test {
  protected:
    headless::Desktop desktop;
    std::string trace;
};

}  // namespace classlibtest
