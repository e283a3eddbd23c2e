// LogonDialog: the modeless window in which the user enters a user id and a
// project name (dialog template 259). It shows what LogonInfo holds each time
// it becomes active; Apply stores both entries in LogonInfo and closes it,
// Cancel closes it and keeps LogonInfo as it was. Nothing checks the values.
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"

class LogonDialog : public IFrameWindow, public IFrameHandler, public ICommandHandler {
  public:
    // Builds and shows the window; the main window passes no owner.
    explicit LogonDialog(IWindow* owner);
    ~LogonDialog() override;

    // Puts the stored user id and project into the fields.
    Boolean onActivated(IFrameEvent& event) override;
    // Apply and Cancel; serves the command handler and the frame handler.
    Boolean onCommand(ICommandEvent& event) override;

  private:
    IEntryField* userIdField = nullptr;
    IStaticText* headingText = nullptr;
    IStaticText* projectLabel = nullptr;
    IEntryField* projectField = nullptr;
    IStaticText* userIdLabel = nullptr;
    IStaticText* jobNameNote = nullptr;
    IStaticText* jobCardNote = nullptr;
    IStaticText* userIdDocNote = nullptr;
    IStaticText* programNameNote = nullptr;
    IStaticText* structureNameNote = nullptr;
    IStaticText* projectDocNote = nullptr;
    IStaticText* fileNameNote = nullptr;
    IPushButton* applyButton = nullptr;
    IPushButton* cancelButton = nullptr;
};
