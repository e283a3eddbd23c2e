// The control wrappers: each stands for a control that already exists in a
// parent window (a dialog template's control), found by its id among the
// parent's direct children. A null parent, or a parent without a child of
// that id, throws IInvalidParameter naming the id and the window.
#pragma once

#include "platform/classlib/istring.h"
#include "platform/classlib/iwindow.h"

class IControl : public IWindow {
  protected:
    IControl(unsigned long id, IWindow* parent);
};

class IEntryField : public IControl {
  public:
    IEntryField(unsigned long id, IWindow* parent);
    // The field shows the text, cut to its limit; a text equal to the one shown
    // changes nothing.
    IEntryField& setText(const char* text);
    IEntryField& setText(const IString& text);
    IEntryField& setLimit(unsigned long limit);
    unsigned long limit() const;
    Boolean isReadOnly() const;
};

class IStaticText : public IControl {
  public:
    IStaticText(unsigned long id, IWindow* parent);
    IStaticText& setText(const char* text);
    IStaticText& setText(const IString& text);
};

class IPushButton : public IControl {
  public:
    IPushButton(unsigned long id, IWindow* parent);
};

// The multi-line editor. Its text is lines joined by line ends; files are read
// and written in the editor's text format: a CR LF pair ends a line, 0x1A is
// the end-of-file mark (dropped on import, written once after the text on
// export).
class IMultiLineEdit : public IControl {
  public:
    enum EOLFormat { cfText = 0, noTran = 1 };

    IMultiLineEdit(unsigned long id, IWindow* parent);
    IMultiLineEdit& removeAll();
    // Adds the text and a line end as line lineNumber, counted from 0 (0 puts
    // it before the first line); a number at or past the line count appends it.
    IMultiLineEdit& addLine(const char* text, unsigned long lineNumber, EOLFormat format = cfText);
    // Inserts the file's text at the cursor, which then stands behind it, and
    // returns the bytes inserted. Throws IAccessError naming "fopen" when the
    // file cannot be opened, before inserting anything, and IInvalidRequest for
    // any format but cfText.
    unsigned long importFromFile(const char* fileName, EOLFormat format = cfText);
    // Writes the whole text; returns the bytes written, negative on failure.
    // An empty editor writes nothing and leaves the file as it was. Throws
    // IInvalidRequest for any format but cfText.
    long exportToFile(const char* fileName, EOLFormat format = cfText);
    unsigned long cursorPosition() const;
    IMultiLineEdit& setCursorPosition(unsigned long position);  // clamped to the text
    Boolean isReadOnly() const;
};

class IComboBox : public IControl {
  public:
    IComboBox(unsigned long id, IWindow* parent);
};

class IGroupBox : public IControl {
  public:
    IGroupBox(unsigned long id, IWindow* parent);
};
