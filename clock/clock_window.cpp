// The clock strip: construction in the order its handlers and controls need,
// the five-second refresh and the three buttons. The windows the buttons open
// are created without an owner and left to themselves: each limits itself to
// one at a time through its flag, which is set here just before it is built.
#include "clock/clock_window.h"

#include "clock/about_window.h"
#include "clock/countdown.h"
#include "clock/eight_ball_window.h"
#include "platform/classlib/iresource.h"

namespace {

constexpr unsigned long stripTemplate = 256;
constexpr unsigned long refreshMilliseconds = 5000;

constexpr unsigned long hoursFieldId = 1000;
constexpr unsigned long daysFieldId = 1001;
constexpr unsigned long daysLabelId = 1002;
constexpr unsigned long hoursLabelId = 1003;
constexpr unsigned long aboutButtonId = 1004;
constexpr unsigned long closeButtonId = 1005;
constexpr unsigned long eightBallButtonId = 1006;

}  // namespace

ClockWindow::ClockWindow(IWindow* owner) : IFrameWindow(IResourceId(stripTemplate), owner) {
    // The handler attached last is asked first: the timer, then the commands,
    // then the class library's own frame handler.
    ICommandHandler::handleEventsFor(this);
    TimerHandler::handleEventsFor(this);

    hoursField = new IEntryField(hoursFieldId, this);
    daysField = new IEntryField(daysFieldId, this);
    daysLabel = new IStaticText(daysLabelId, this);
    hoursLabel = new IStaticText(hoursLabelId, this);
    aboutButton = new IPushButton(aboutButtonId, this);
    closeButton = new IPushButton(closeButtonId, this);
    eightBallButton = new IPushButton(eightBallButtonId, this);

    setFocus();
    show(true);
    start(this, refreshMilliseconds);
}

ClockWindow::~ClockWindow() = default;

IBase::Boolean ClockWindow::tick(IEvent&) {
    updateCountdown();
    daysField->setText(IString(daysText));
    hoursField->setText(IString(hoursText));
    return true;
}

IBase::Boolean ClockWindow::onCommand(ICommandEvent& event) {
    switch (event.commandId()) {
        case aboutButtonId:
            openAboutWindow();
            return true;
        case closeButtonId:
            close();
            return true;
        case eightBallButtonId:
            openEightBallWindow();
            return true;
        default:
            return false;
    }
}

void ClockWindow::openAboutWindow() {
    if (aboutOpen == 1) return;
    aboutOpen = 1;
    pickReason();
    new AboutWindow(nullptr);
}

void ClockWindow::openEightBallWindow() {
    if (eightBallOpen == 1) return;
    eightBallOpen = 1;
    pickAnswer();
    new EightBallWindow(nullptr);
}
