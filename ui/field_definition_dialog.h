// FieldDefinitionDialog: the form for the attributes of one field of a record
// layout (name, length, position, type, comments, date format, indent level
// and name). The field option is not implemented in this version: the form
// takes typing but reads nothing, stores nothing and acts on no command. It is
// a titled frame of its own whose client is dialog template 257.
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"

class FieldDefinitionDialog : public IFrameWindow, public ICommandHandler {
  public:
    // Builds and shows the window; the View > Fields command passes no owner.
    explicit FieldDefinitionDialog(IWindow* owner);
    ~FieldDefinitionDialog() override;

    // No command has any effect.
    Boolean onCommand(ICommandEvent& event) override;

  private:
    void wrapControls();
    void sizeFrameToClient();

    IFrameWindow client;
    IStaticText* typeLabel = nullptr;
    IStaticText* commentLabel = nullptr;
    IStaticText* userCommentLabel = nullptr;
    IStaticText* dateFormatLabel = nullptr;
    IStaticText* indentLevelLabel = nullptr;
    IStaticText* indentNameLabel = nullptr;
    IStaticText* positionLabel = nullptr;
    IStaticText* nameLabel = nullptr;
    IStaticText* lengthLabel = nullptr;
    IComboBox* typeCombo = nullptr;
    IEntryField* commentField = nullptr;
    IEntryField* userCommentField = nullptr;
    IEntryField* lengthField = nullptr;
    IEntryField* nameField = nullptr;
    IEntryField* positionField = nullptr;
    IEntryField* indentLevelField = nullptr;
    IEntryField* indentNameField = nullptr;
    IGroupBox* structureGroup = nullptr;
    IComboBox* dateFormatCombo = nullptr;
    IStaticText* noticeText = nullptr;
};
