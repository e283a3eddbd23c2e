// OutputDialog: the window in which the user looks at, edits and saves the
// generated text (dialog template 258). "Display KAVORIN Output" loads
// "sysout.dat" into the editor at its cursor, "Save to disk" writes the
// editor's whole text back, "Close and Exit" closes the window. Only one is
// open at a time: it sets outputWindowOpen when it is built and clears it
// however it closes, and the generation commands do nothing while it is set.
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"

class OutputDialog : public IFrameWindow, public IFrameHandler, public ICommandHandler {
  public:
    // Builds and shows the window with an empty editor; the generation
    // commands pass no owner. A save that fails is reported in StatusMessage
    // and in mainStatusField, the main window's status field (whose wrapper
    // outlives its window), when one is given.
    OutputDialog(IWindow* owner, IEntryField* mainStatusField);
    ~OutputDialog() override;

    // Activation and deactivation count as handled and change nothing.
    Boolean onActivated(IFrameEvent& event) override;
    Boolean onDeactivated(IFrameEvent& event) override;
    // Every close request, from the buttons, the system menu or the window
    // list, clears outputWindowOpen before the window goes.
    Boolean closed(IFrameEvent& event) override;
    // The three buttons; serves the command handler and the frame handler.
    Boolean onCommand(ICommandEvent& event) override;

  private:
    void displayOutput();
    void saveOutput();

    IPushButton* closeButton = nullptr;
    IPushButton* displayButton = nullptr;
    IPushButton* saveButton = nullptr;
    IMultiLineEdit* editor = nullptr;
    IEntryField* statusField;
};
