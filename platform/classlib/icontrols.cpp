// The control wrappers: finding the control by id in its parent, and the
// operations of each kind of control.
#include "platform/classlib/icontrols.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/classlib/iexcept.h"
#include "platform/classlib/window_registry.h"

using classlib::toHandle;

namespace {

// Each constructor resolves a control id to a window handle through controlIn and wraps it, so
// construction either binds to an existing child or throws. After that, the operations check
// isValid first and then pass the handle on to the pm functions. On a wrapper that is no longer
// valid, setters do nothing and still return *this, while queries give 0 or false. Null text and
// file names become empty strings before they go further.
pm::Handle controlIn(unsigned long id, IWindow* parent) {
    std::string control = "control " + std::to_string(id);
    // Tested before anything else because both the lookup and the second error message dereference
    // parent.
    if (parent == nullptr)
        throw IInvalidParameter((control + " not found: the parent window is null").c_str());
    pm::Handle handle = pm::NullHandle;
    // Where unsigned long has 64 bits, a bare cast would turn id 4294967297 into 1 and find the
    // wrong control. Such an id skips the lookup, keeps the null handle and ends in the throw
    // below.
    if (id <= std::numeric_limits<unsigned>::max()) {
        handle = pm::childWithId(toHandle(parent->handle()), static_cast<unsigned>(id));
    }
    if (handle == pm::NullHandle) {
        throw IInvalidParameter((control + " not found in window " + std::to_string(parent->id())).c_str());
    }
    return handle;
}

// Saturates instead of wrapping: with a 64-bit unsigned long, 4294967296 becomes 4294967295, where
// a cast alone would give 0.
unsigned clampedToUnsigned(unsigned long value) {
    return static_cast<unsigned>(std::min<unsigned long>(value, std::numeric_limits<unsigned>::max()));
}

// The file operations call this before they test isValid, so a wrong format throws even on a dead
// window.
void requireTextFormat(IMultiLineEdit::EOLFormat format) {
    if (format != IMultiLineEdit::cfText) {
        throw IInvalidRequest("the editor reads and writes files in the text format (cfText) only");
    }
}

}  // namespace

IControl::IControl(unsigned long id, IWindow* parent) { wrap(controlIn(id, parent)); }

IEntryField::IEntryField(unsigned long id, IWindow* parent) : IControl(id, parent) {}

IEntryField& IEntryField::setText(const char* text) {
    if (isValid()) pm::setWindowText(toHandle(handle()), text != nullptr ? text : "");
    return *this;
}

// The cast selects the const char* overload; passing the IString itself would make this function
// call itself without end.
IEntryField& IEntryField::setText(const IString& text) { return setText(static_cast<const char*>(text)); }

IEntryField& IEntryField::setLimit(unsigned long limit) {
    if (isValid()) pm::setTextLimit(toHandle(handle()), clampedToUnsigned(limit));
    return *this;
}

unsigned long IEntryField::limit() const { return isValid() ? pm::textLimit(toHandle(handle())) : 0; }

IBase::Boolean IEntryField::isReadOnly() const { return isValid() && pm::isReadOnly(toHandle(handle())); }

IStaticText::IStaticText(unsigned long id, IWindow* parent) : IControl(id, parent) {}

IStaticText& IStaticText::setText(const char* text) {
    if (isValid()) pm::setWindowText(toHandle(handle()), text != nullptr ? text : "");
    return *this;
}

IStaticText& IStaticText::setText(const IString& text) { return setText(static_cast<const char*>(text)); }

IPushButton::IPushButton(unsigned long id, IWindow* parent) : IControl(id, parent) {}

IMultiLineEdit::IMultiLineEdit(unsigned long id, IWindow* parent) : IControl(id, parent) {}

IMultiLineEdit& IMultiLineEdit::removeAll() {
    if (isValid()) pm::mleDeleteAll(toHandle(handle()));
    return *this;
}

IMultiLineEdit& IMultiLineEdit::addLine(const char* text, unsigned long lineNumber, EOLFormat) {
    // The window system counts lines from 1.
    if (isValid()) {
        unsigned line = clampedToUnsigned(lineNumber);
        if (line < std::numeric_limits<unsigned>::max()) ++line;
        pm::mleAddLine(toHandle(handle()), line, text != nullptr ? text : "");
    }
    return *this;
}

unsigned long IMultiLineEdit::importFromFile(const char* fileName, EOLFormat format) {
    requireTextFormat(format);
    std::string path = fileName != nullptr ? fileName : "";
    if (!isValid()) return 0;
    long inserted = pm::mleImport(toHandle(handle()), path);
    // The sign is tested before the cast below, which would turn a failure into a huge byte count.
    if (inserted < 0) throw IAccessError(("fopen failed on " + path).c_str());
    return static_cast<unsigned long>(inserted);
}

// Unlike importFromFile, this hands a negative result back instead of throwing, so the caller has
// to test it.
long IMultiLineEdit::exportToFile(const char* fileName, EOLFormat format) {
    requireTextFormat(format);
    if (!isValid()) return 0;
    return pm::mleExport(toHandle(handle()), fileName != nullptr ? fileName : "");
}

unsigned long IMultiLineEdit::cursorPosition() const {
    return isValid() ? pm::cursorPosition(toHandle(handle())) : 0;
}

IMultiLineEdit& IMultiLineEdit::setCursorPosition(unsigned long position) {
    if (isValid()) pm::setCursorPosition(toHandle(handle()), position);
    return *this;
}

IBase::Boolean IMultiLineEdit::isReadOnly() const { return isValid() && pm::isReadOnly(toHandle(handle())); }

IComboBox::IComboBox(unsigned long id, IWindow* parent) : IControl(id, parent) {}

IGroupBox::IGroupBox(unsigned long id, IWindow* parent) : IControl(id, parent) {}
