// Construction of KAVORIN's main window: the frame with its menu bar, the
// client loaded from dialog template 256, the handlers, the wrapped controls,
// the frame sized to hold the client, and the start of the refresh timer.
#include "ui/main_window.h"

#include "platform/classlib/iresource.h"

namespace {

// The constructor builds the window from the outside in: the frame, the client inside it, the
// handlers, the wrappers for the client's controls, and the menu bar. Only then is the frame
// sized, shown and given its timer, so events that write to the fields find them wrapped. The same
// resource number serves the frame, the client template and the menu.
constexpr unsigned long MainWindowResource = 256;
// In milliseconds.
constexpr unsigned long RefreshPeriod = 5000;

const IFrameWindow::Style MainFrameStyle = IFrameWindow::windowList | IFrameWindow::noByteAlignment |
                                           IFrameWindow::sizingBorder | IFrameWindow::titleBar |
                                           IFrameWindow::systemMenu | IFrameWindow::maximizeButton |
                                           IFrameWindow::minimizeButton | IFrameWindow::menuBar;

}  // namespace

// The frame starts with an empty rectangle and gets its real size before show(). The client is a
// member, built after the base classes, so it can take this frame as parent and owner.
MainWindow::MainWindow(IWindow* owner)
    : IFrameWindow(IResourceId(MainWindowResource), IWindow::desktopWindow(), owner, IRectangle(0, 0, 0, 0),
                   MainFrameStyle, "KAVORIN  V 0.55 Beta-0"),
      client(IResourceId(MainWindowResource), this, this) {
    ICommandHandler::handleEventsFor(this);
    // Commands are handled for both the frame and the client, and both lead to the same onCommand.
    // The qualifier says which of the window's handler roles is attached.
    ICommandHandler::handleEventsFor(&client);
    IMenuHandler::handleEventsFor(this);
    // The record-view editor, whose loss of focus onLostFocus picks out, is a control of the
    // client, not of the frame.
    IFocusHandler::handleEventsFor(&client);
    IFrameHandler::handleEventsFor(this);
    TimerHandler::handleEventsFor(this);

    // Must come before the first use of a field: until then the control pointers are null, and
    // setText below would go through one.
    wrapControls();
    menuBar = new IMenuBar(IResourceId(MainWindowResource), this);
    setClient(&client);
    sizeFrameToClient();
    nextField->setText("File");
    setFocus();
    show(true);
    // Started last, because tick() writes to the user id, project and data-set fields.
    TimerHandler::start(this, RefreshPeriod);
}

MainWindow::~MainWindow() = default;

void MainWindow::wrapControls() {
    // Each wrapper finds its control by number in the client, so number and class must agree with
    // the template. RecordViewEditorId in main_window_commands.cpp repeats this 1000 and has to
    // change with it.
    recordViewEditor = new IMultiLineEdit(1000, &client);
    leftNibbleField = new IEntryField(1002, &client);
    byteField = new IEntryField(1003, &client);
    rightNibbleField = new IEntryField(1006, &client);
    fieldTypeField = new IEntryField(1004, &client);
    subFieldTypeField = new IEntryField(1007, &client);
    fieldTypeLabel = new IStaticText(1009, &client);
    subFieldTypeLabel = new IStaticText(1012, &client);
    byteLabel = new IStaticText(1013, &client);
    leftNibbleLabel = new IStaticText(1015, &client);
    rightNibbleLabel = new IStaticText(1016, &client);
    scaleField = new IEntryField(1001, &client);
    scaleLabel = new IStaticText(1008, &client);
    fieldNameField = new IEntryField(1005, &client);
    fieldNameLabel = new IStaticText(1010, &client);
    dsNameLabel = new IStaticText(1011, &client);
    lreclLabel = new IStaticText(1014, &client);
    fieldsLabel = new IStaticText(1017, &client);
    userIdLabel = new IStaticText(1018, &client);
    blksizeLabel = new IStaticText(1020, &client);
    startLabel = new IStaticText(1019, &client);
    endLabel = new IStaticText(1022, &client);
    dsNameField = new IEntryField(1024, &client);
    userIdField = new IEntryField(1026, &client);
    lreclField = new IEntryField(1027, &client);
    blksizeField = new IEntryField(1028, &client);
    fieldsField = new IEntryField(1029, &client);
    startField = new IEntryField(1030, &client);
    endField = new IEntryField(1031, &client);
    statusField = new IEntryField(1032, &client);
    // Needs statusField, so it follows it. Analysis and generation both report through this
    // object, and the output window receives it too.
    statusLine = new StatusLine(statusField);
    nextField = new IEntryField(1033, &client);
    projectField = new IEntryField(1034, &client);
    nextLabel = new IStaticText(1035, &client);
    projectLabel = new IStaticText(1036, &client);
}

// The frame takes the size whose client area is exactly the client's; its
// position stays at the lower-left corner of the desktop.
void MainWindow::sizeFrameToClient() {
    ISize clientSize = client.size();
    IRectangle clientArea(IPoint(0, 0), IPoint(clientSize.width(), clientSize.height()));
    // Only the size of the computed rectangle is used. If the borders took 4 on each side and the
    // title and menu 40, a client of 600 by 400 would give a frame of 608 by 448.
    sizeTo(frameRectFor(clientArea).size());
}
