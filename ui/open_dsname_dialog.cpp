// The data-set-name window: stores the typed name into CurrentFileName on Apply.
#include "ui/open_dsname_dialog.h"

#include "engine/records.h"
#include "platform/classlib/iresource.h"
#include "ui/bounded_text.h"

namespace {

// These button ids belong to this template alone; the logon window uses 1003 for its project
// field.
constexpr unsigned long DataSetNameTemplate = 260;
constexpr unsigned long ApplyButtonId = 1003;
constexpr unsigned long CancelButtonId = 1004;

}  // namespace

// No frame handler is attached, unlike in the logon window, so an activation does not overwrite
// what has been typed.
OpenDSNameDialog::OpenDSNameDialog(IWindow* owner)
    : IFrameWindow(IResourceId(DataSetNameTemplate), IWindow::desktopWindow(), owner) {
    ICommandHandler::handleEventsFor(this);

    promptText = new IStaticText(1000, this);
    nameField = new IEntryField(1001, this);
    applyButton = new IPushButton(ApplyButtonId, this);
    cancelButton = new IPushButton(CancelButtonId, this);

    setFocus();
    show(true);
}

OpenDSNameDialog::~OpenDSNameDialog() = default;

IBase::Boolean OpenDSNameDialog::onCommand(ICommandEvent& event) {
    switch (event.commandId()) {
        case ApplyButtonId:
            // The name is read before close, while the field still exists. An empty field is
            // stored too: the copy then writes just the terminating NUL, which clears the previous
            // name.
            copyBounded(CurrentFileName, nameField->text());
            close();
            return true;
        case CancelButtonId:
            close();
            return true;
        default:
            return false;
    }
}
