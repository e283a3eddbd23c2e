// Construction of the field-definition form: a titled frame, the client from
// dialog template 257, the twenty wrapped controls and the frame sized to the
// client.
#include "ui/field_definition_dialog.h"

#include "platform/classlib/iresource.h"

namespace {

// The same number is given to the frame's constructor and to the client's, so both refer to one
// resource.
constexpr unsigned long FieldDefinitionResource = 257;

const IFrameWindow::Style FieldDefinitionFrameStyle =
    IFrameWindow::windowList | IFrameWindow::noByteAlignment | IFrameWindow::sizingBorder |
    IFrameWindow::titleBar | IFrameWindow::systemMenu | IFrameWindow::maximizeButton |
    IFrameWindow::minimizeButton;

}  // namespace

// The frame starts with an empty rectangle, because its size depends on the client, which is
// loaded only after the base class is built. The client takes this frame as both parent and owner.
FieldDefinitionDialog::FieldDefinitionDialog(IWindow* owner)
    : IFrameWindow(IResourceId(FieldDefinitionResource), IWindow::desktopWindow(), owner,
                   IRectangle(0, 0, 0, 0), FieldDefinitionFrameStyle, "Field Definition"),
      client(IResourceId(FieldDefinitionResource), this, this) {
    ICommandHandler::handleEventsFor(this);
    ICommandHandler::handleEventsFor(&client);
    // The wrappers look for controls by id below the client, so the client must already be loaded
    // from its template. The window is shown only after wrapping and sizing are done.
    wrapControls();
    setClient(&client);
    sizeFrameToClient();
    setFocus();
    show(true);
}

FieldDefinitionDialog::~FieldDefinitionDialog() = default;

// Returning false for each command reports it as not handled here, so this class swallows none.
IBase::Boolean FieldDefinitionDialog::onCommand(ICommandEvent&) { return false; }

// Each number must match a control id in the dialog template, and each wrapper class must suit the
// control found there. The ids do not follow the order of the lines: the date format label is
// 1004, its combination box 1014.
void FieldDefinitionDialog::wrapControls() {
    typeLabel = new IStaticText(1000, &client);
    commentLabel = new IStaticText(1001, &client);
    userCommentLabel = new IStaticText(1002, &client);
    dateFormatLabel = new IStaticText(1004, &client);
    indentLevelLabel = new IStaticText(1005, &client);
    indentNameLabel = new IStaticText(1006, &client);
    positionLabel = new IStaticText(1009, &client);
    nameLabel = new IStaticText(1010, &client);
    lengthLabel = new IStaticText(1011, &client);
    typeCombo = new IComboBox(1003, &client);
    commentField = new IEntryField(1008, &client);
    userCommentField = new IEntryField(1007, &client);
    lengthField = new IEntryField(1012, &client);
    nameField = new IEntryField(1013, &client);
    positionField = new IEntryField(1015, &client);
    indentLevelField = new IEntryField(1017, &client);
    indentNameField = new IEntryField(1018, &client);
    structureGroup = new IGroupBox(1016, &client);
    dateFormatCombo = new IComboBox(1014, &client);
    noticeText = new IStaticText(1019, &client);
}

// The frame takes the size whose client area is exactly the client's.
void FieldDefinitionDialog::sizeFrameToClient() {
    // For a client of 400 by 300 the area runs from (0, 0) to (400, 300). Only the size of the
    // frame rectangle computed around it is used, so the frame's position is not changed here.
    ISize clientSize = client.size();
    IRectangle clientArea(IPoint(0, 0), IPoint(clientSize.width(), clientSize.height()));
    sizeTo(frameRectFor(clientArea).size());
}
