// OpenDSNameDialog: the modeless window in which the user names the MVS data
// set to work on (dialog template 260). Apply stores the name as typed in
// CurrentFileName (its first 43 characters, all that the record holds) and
// closes the window; Cancel closes it and keeps the stored name. The field
// starts empty each time.
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"

class OpenDSNameDialog : public IFrameWindow, public ICommandHandler {
  public:
    // Builds and shows the window; the main window passes no owner.
    explicit OpenDSNameDialog(IWindow* owner);
    ~OpenDSNameDialog() override;

    // Apply and Cancel.
    Boolean onCommand(ICommandEvent& event) override;

  private:
    IStaticText* promptText = nullptr;
    IEntryField* nameField = nullptr;
    IPushButton* applyButton = nullptr;
    IPushButton* cancelButton = nullptr;
};
