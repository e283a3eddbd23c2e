// The about window (dialog template 257): the clock's name and version, the
// maker's lines and one "reason" line picked at random from reasonLines. The
// line is picked into reasonText when "?" is pressed on the strip and shows
// in the reason field at the window's first tick, three seconds after it
// opens. aboutOpen keeps the window to one at a time: 1 while one is open,
// 5 once it has closed (by its Close button or any other way), 0 before the
// first; only 1 blocks "?".
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"
#include "shared/timer_handler.h"

extern const char* const reasonLines[51];
extern char reasonText[132];
extern int aboutOpen;

// Copies a line picked with the runtime's rand into reasonText.
void pickReason();

class AboutWindow : public IFrameWindow, public IFrameHandler, public TimerHandler, public ICommandHandler {
  public:
    // Builds and shows the window and starts its timer; the strip passes no owner.
    explicit AboutWindow(IWindow* owner);
    ~AboutWindow() override;

    Boolean onActivated(IFrameEvent& event) override;
    // One operation serves the commands of the frame handler and of the command handler.
    Boolean onCommand(ICommandEvent& event) override;
    // Shows the picked line.
    Boolean tick(IEvent& event) override;
    // Whichever way the window closes, "?" may open a new one afterwards.
    Boolean closed(IFrameEvent& event) override;

  private:
    IStaticText* companyText;
    IPushButton* closeButton;
    IStaticText* titleText;
    IStaticText* sloganText;
    IStaticText* offerText;
    IStaticText* contactText;
    IEntryField* reasonField;
    IStaticText* productText;
    IStaticText* clockNameText;
    IStaticText* releaseNoteText;
    IStaticText* platformText;
};
