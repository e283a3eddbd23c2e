// The output window: loading and saving "sysout.dat" in the editor's text
// format (CR LF line ends, one 0x1A end mark written after the text).
#include "ui/output_dialog.h"

#include "engine/records.h"
#include "platform/classlib/iexcept.h"
#include "platform/classlib/iresource.h"

namespace {

constexpr unsigned long OutputTemplate = 258;
constexpr unsigned long CloseButtonId = 1000;
constexpr unsigned long DisplayButtonId = 1001;
constexpr unsigned long SaveButtonId = 1002;
constexpr const char* OutputFileName = "sysout.dat";

}  // namespace

OutputDialog::OutputDialog(IWindow* owner, StatusLine* mainStatusLine)
    : IFrameWindow(IResourceId(OutputTemplate), IWindow::desktopWindow(), owner), mainStatus(mainStatusLine) {
    ICommandHandler::handleEventsFor(this);
    IFrameHandler::handleEventsFor(this);

    closeButton = new IPushButton(CloseButtonId, this);
    displayButton = new IPushButton(DisplayButtonId, this);
    saveButton = new IPushButton(SaveButtonId, this);
    editor = new IMultiLineEdit(1003, this);

    outputWindowOpen = 1;
    setFocus();
    show(true);
}

OutputDialog::~OutputDialog() = default;

IBase::Boolean OutputDialog::onActivated(IFrameEvent&) { return true; }

IBase::Boolean OutputDialog::onDeactivated(IFrameEvent&) { return true; }

IBase::Boolean OutputDialog::closed(IFrameEvent& event) {
    outputWindowOpen = 0;
    return IFrameHandler::closed(event);
}

IBase::Boolean OutputDialog::onCommand(ICommandEvent& event) {
    switch (event.commandId()) {
        case CloseButtonId:
            outputWindowOpen = 0;
            close();
            return true;
        case DisplayButtonId:
            displayOutput();
            return true;
        case SaveButtonId:
            saveOutput();
            return true;
        default:
            return false;
    }
}

// A missing or unreadable "sysout.dat", or one larger than the editor takes,
// inserts nothing; the window stays as it was and the main window's status
// field says so.
void OutputDialog::displayOutput() {
    try {
        editor->importFromFile(OutputFileName, IMultiLineEdit::cfText);
    } catch (const IAccessError&) {
        reportFailure("Read failed on sysout.dat");
        return;
    }
    if (mainStatus != nullptr) mainStatus->showLasting();
}

// "sysout.dat" is replaced whole or not at all. A file that cannot be written
// is left as it was, the editor keeps its text, and the main window's status
// field says so.
void OutputDialog::saveOutput() {
    if (editor->exportToFile(OutputFileName, IMultiLineEdit::cfText) < 0) {
        reportFailure("Write failed on sysout.dat");
        return;
    }
    if (mainStatus != nullptr) mainStatus->showLasting();
}

void OutputDialog::reportFailure(const char* failure) {
    StatusMessage = failure;
    if (mainStatus != nullptr) mainStatus->showFailure(StatusMessage);
}
