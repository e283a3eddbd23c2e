// ClockWindow: ORVCLOCK's main window, the narrow strip without title bar at
// the lower left corner of the desktop (dialog template 256). It shows the
// whole days and the total whole hours left until the end of 1999, refreshed
// every five seconds, and its buttons open the about window ("?"), open the
// Magic 8-Ball window ("8") and close the strip ("X"). Closing the strip ends
// the program only when no about or Magic 8-Ball window is open.
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"
#include "shared/timer_handler.h"

class ClockWindow : public IFrameWindow, public TimerHandler, public ICommandHandler {
  public:
    // Builds and shows the strip and starts its refresh; the program passes no owner.
    explicit ClockWindow(IWindow* owner);
    ~ClockWindow() override;

    // Refreshes the countdown and shows its days and hours.
    Boolean tick(IEvent& event) override;
    // "?", "8" and "X"; any other command is left to the frame.
    Boolean onCommand(ICommandEvent& event) override;

  private:
    void openAboutWindow();
    void openEightBallWindow();

    IEntryField* hoursField;
    IEntryField* daysField;
    IStaticText* daysLabel;
    IStaticText* hoursLabel;
    IPushButton* aboutButton;
    IPushButton* closeButton;
    IPushButton* eightBallButton;
};
