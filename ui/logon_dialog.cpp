// The logon window: shows LogonInfo, and stores the entries into it on Apply.
#include "ui/logon_dialog.h"

#include "engine/records.h"
#include "platform/classlib/iresource.h"
#include "ui/bounded_text.h"

namespace {

// The window itself is loaded from this template, without a separate client, which is why the
// controls below are wrapped with the dialog as their parent.
constexpr unsigned long LogonTemplate = 259;
constexpr unsigned long ApplyButtonId = 1012;
constexpr unsigned long CancelButtonId = 1013;

}  // namespace

// Both handlers are attached and all controls wrapped before the window takes the focus and is
// shown. That order matters because onActivated writes through userIdField and projectField, which
// are null until they are wrapped.
LogonDialog::LogonDialog(IWindow* owner)
    : IFrameWindow(IResourceId(LogonTemplate), IWindow::desktopWindow(), owner) {
    ICommandHandler::handleEventsFor(this);
    IFrameHandler::handleEventsFor(this);

    userIdField = new IEntryField(1000, this);
    headingText = new IStaticText(1001, this);
    projectLabel = new IStaticText(1002, this);
    projectField = new IEntryField(1003, this);
    userIdLabel = new IStaticText(1004, this);
    jobNameNote = new IStaticText(1005, this);
    jobCardNote = new IStaticText(1006, this);
    userIdDocNote = new IStaticText(1007, this);
    programNameNote = new IStaticText(1008, this);
    structureNameNote = new IStaticText(1009, this);
    projectDocNote = new IStaticText(1010, this);
    fileNameNote = new IStaticText(1011, this);
    applyButton = new IPushButton(ApplyButtonId, this);
    cancelButton = new IPushButton(CancelButtonId, this);

    setFocus();
    show(true);
}

LogonDialog::~LogonDialog() = default;

// Unapplied typing is replaced by the stored values at every activation.
IBase::Boolean LogonDialog::onActivated(IFrameEvent&) {
    userIdField->setText(LogonInfo.userId);
    projectField->setText(LogonInfo.project);
    return true;
}

// Both buttons end in close and return true; any other command id returns false and is left to
// other handling.
IBase::Boolean LogonDialog::onCommand(ICommandEvent& event) {
    switch (event.commandId()) {
        case ApplyButtonId:
            // The entries are copied before close, while the fields can still be read. The width
            // comes from the target array, so a longer entry is cut to fit: an array of 8 would
            // keep 7 characters and the NUL.
            copyBounded(LogonInfo.userId, userIdField->text());
            copyBounded(LogonInfo.project, projectField->text());
            close();
            return true;
        case CancelButtonId:
            close();
            return true;
        default:
            return false;
    }
}
