// The Magic 8-Ball window, its nine answers and their picker.
#include "clock/eight_ball_window.h"

#include <cstdio>

#include "platform/classlib/iresource.h"
#include "platform/crt/random.h"

const char* const eightBallAnswers[9] = {
    "Requires more study",   "Try again",       "The signs say yes",     "The signs say no",
    "It's too early to say", "Ask again later", "Options look positive", "Options look negative",
    "Cannot be determined",
};

char answerText[132] = {};
int eightBallOpen = 0;

namespace {

constexpr unsigned long eightBallTemplate = 258;
constexpr unsigned long tickMilliseconds = 1000;

constexpr unsigned long titleTextId = 1000;
constexpr unsigned long companyTextId = 1001;
constexpr unsigned long answerFieldId = 1002;
constexpr unsigned long closeButtonId = 1003;

constexpr int lastAnswer = 8;

// Spreads rand's 0 to 32767 over the answers: 4096 values for each of
// answers 0 to 6, 4095 for answer 7, and answer 8 for 32767 alone.
int answerIndexFor(int randomValue) {
    int index = (randomValue * lastAnswer) / crt::RandMax;
    return (index >= 0 && index <= lastAnswer) ? index : 0;
}

}  // namespace

void pickAnswer() {
    std::snprintf(answerText, sizeof answerText, "%s", eightBallAnswers[answerIndexFor(crt::rand())]);
}

EightBallWindow::EightBallWindow(IWindow* owner) : IFrameWindow(IResourceId(eightBallTemplate), owner) {
    // Asked first to last: the timer, the commands, the closing flag, then
    // the class library's own frame handler.
    closingFlagHandler.handleEventsFor(this);
    ICommandHandler::handleEventsFor(this);
    TimerHandler::handleEventsFor(this);

    titleText = new IStaticText(titleTextId, this);
    companyText = new IStaticText(companyTextId, this);
    answerField = new IEntryField(answerFieldId, this);
    closeButton = new IPushButton(closeButtonId, this);

    setFocus();
    show(true);
    start(this, tickMilliseconds);
}

EightBallWindow::~EightBallWindow() = default;

IBase::Boolean EightBallWindow::tick(IEvent&) {
    answerField->setText(IString(answerText));
    return true;
}

IBase::Boolean EightBallWindow::onCommand(ICommandEvent& event) {
    if (event.commandId() != closeButtonId) return false;
    eightBallOpen = 5;
    close();
    return true;
}

IBase::Boolean EightBallWindow::ClosingFlagHandler::closed(IFrameEvent& event) {
    eightBallOpen = 5;
    return IFrameHandler::closed(event);
}
