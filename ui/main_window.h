// MainWindow: KAVORIN's main window. A titled frame with menu 256 whose
// client is dialog template 256: the rows in which an analysis shows its
// results position by position, the record-view editor, the status field and
// the information fields along the top. The window is its own focus, frame,
// timer, command and menu handler; its commands open the other windows, set
// the generation options and run the engine (main_window_commands.cpp).
#pragma once

#include "engine/records.h"
#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"
#include "platform/classlib/imenu.h"
#include "shared/timer_handler.h"
#include "ui/status_line.h"

class MainWindow : public IFrameWindow,
                   public IFocusHandler,
                   public IFrameHandler,
                   public TimerHandler,
                   public ICommandHandler,
                   public IMenuHandler {
  public:
    // Builds the frame and its client, shows it and starts the five-second
    // refresh of the information fields. The program passes no owner.
    explicit MainWindow(IWindow* owner);
    ~MainWindow() override;

    // The record-view editor's loss of focus goes no further.
    Boolean onLostFocus(IControlEvent& event) override;
    // Every activation fixes the analysis parameters.
    Boolean onActivated(IFrameEvent& event) override;
    // The menu's command table; serves the command handler and the frame handler.
    Boolean onCommand(ICommandEvent& event) override;
    // Copies the user id, the project and the data-set name into their fields.
    Boolean tick(IEvent& event) override;
    // The File pull-down about to show suggests the logon as the next step.
    Boolean onSubmenuShowing(IMenuEvent& event, ISubmenu& submenu) override;

  private:
    // The language a Generate command writes in: the one chosen from the menu
    // (assembler when none was chosen), or the documentation report.
    enum class LanguageChoice { ChosenOrAssembler, Documentation };

    void wrapControls();
    void sizeFrameToClient();
    void generateWith(GenerateOption option, LanguageChoice choice = LanguageChoice::ChosenOrAssembler);
    void runGeneration();
    void analyzeAndShow();
    void showRecordView();

    IFrameWindow client;
    IMenuBar* menuBar = nullptr;
    IMultiLineEdit* recordViewEditor = nullptr;
    IEntryField* leftNibbleField = nullptr;
    IEntryField* byteField = nullptr;
    IEntryField* rightNibbleField = nullptr;
    IEntryField* fieldTypeField = nullptr;
    IEntryField* subFieldTypeField = nullptr;
    IStaticText* fieldTypeLabel = nullptr;
    IStaticText* subFieldTypeLabel = nullptr;
    IStaticText* byteLabel = nullptr;
    IStaticText* leftNibbleLabel = nullptr;
    IStaticText* rightNibbleLabel = nullptr;
    IEntryField* scaleField = nullptr;
    IStaticText* scaleLabel = nullptr;
    IEntryField* fieldNameField = nullptr;
    IStaticText* fieldNameLabel = nullptr;
    IStaticText* dsNameLabel = nullptr;
    IStaticText* lreclLabel = nullptr;
    IStaticText* fieldsLabel = nullptr;
    IStaticText* userIdLabel = nullptr;
    IStaticText* blksizeLabel = nullptr;
    IStaticText* startLabel = nullptr;
    IStaticText* endLabel = nullptr;
    IEntryField* dsNameField = nullptr;
    IEntryField* userIdField = nullptr;
    IEntryField* lreclField = nullptr;
    IEntryField* blksizeField = nullptr;
    IEntryField* fieldsField = nullptr;
    IEntryField* startField = nullptr;
    IEntryField* endField = nullptr;
    IEntryField* statusField = nullptr;
    IEntryField* nextField = nullptr;
    IEntryField* projectField = nullptr;
    IStaticText* nextLabel = nullptr;
    IStaticText* projectLabel = nullptr;
    StatusLine* statusLine = nullptr;
};
