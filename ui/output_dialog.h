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
#include "ui/status_line.h"

class OutputDialog : public IFrameWindow, public IFrameHandler, public ICommandHandler {
  public:
    // Builds and shows the window with an empty editor; the generation
    // commands pass no owner. A Display or Save that fails is reported in
    // StatusMessage and, when one is given, in the main window's status line
    // (which outlives every output window); one that works shows its
    // lasting status there again: the last analysis's, or the failure of the
    // last Generate.
    OutputDialog(IWindow* owner, StatusLine* mainStatusLine);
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
    void reportFailure(const char* failure);

    IPushButton* closeButton = nullptr;
    IPushButton* displayButton = nullptr;
    IPushButton* saveButton = nullptr;
    IMultiLineEdit* editor = nullptr;
    StatusLine* mainStatus;
};
