// The Magic 8-Ball window (dialog template 258): one of nine short answers,
// picked at random into answerText when "8" is pressed on the strip and put
// into the window's entry field at every tick, once a second; the field takes
// typing, but the next tick puts the answer back. eightBallOpen keeps the
// window to one at a time: 1 while one is open, 5 once it has closed (by its
// Close button or any other way), 0 before the first; only 1 blocks "8".
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"
#include "shared/timer_handler.h"

extern const char* const eightBallAnswers[9];
extern char answerText[132];
extern int eightBallOpen;

// Copies an answer picked with the runtime's rand into answerText.
void pickAnswer();

class EightBallWindow : public IFrameWindow, public TimerHandler, public ICommandHandler {
  public:
    // Builds and shows the window and starts its timer; the strip passes no owner.
    explicit EightBallWindow(IWindow* owner);
    ~EightBallWindow() override;

    // Puts the picked answer back into the field.
    Boolean tick(IEvent& event) override;
    // The Close button; any other command is left to the frame.
    Boolean onCommand(ICommandEvent& event) override;

  private:
    // The window takes no frame events of its own: the class library's frame
    // handler closes it. So that eightBallOpen is freed however the window
    // closes (its Close button, the system menu, the window list), this
    // handler stands just in front of the library's one, behind the timer and
    // the command handler, and does exactly what the library's close does
    // after setting the flag. Every other frame event passes it untouched, so
    // what the user sees is the library's handling in the usual order. A
    // WM_DESTROY watcher would also catch a destruction without a close
    // request, which this window never has.
    class ClosingFlagHandler : public IFrameHandler {
      public:
        Boolean closed(IFrameEvent& event) override;
    };

    IStaticText* titleText;
    IStaticText* companyText;
    IEntryField* answerField;
    IPushButton* closeButton;
    ClosingFlagHandler closingFlagHandler;
};
