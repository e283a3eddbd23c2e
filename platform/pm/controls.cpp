// The controls' own behaviour: entry-field limits, read-only state and cursor,
// the multi-line edit's lines and file transfers, and the user input that a
// display feeds back (clicks, typing, edits, close requests).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/crt/file_replacement.h"
#include "platform/crt/textstream.h"
#include "platform/pm/decisions.h"
#include "platform/pm/editor_format.h"
#include "platform/pm/model_state.h"

namespace pm {

using detail::findWindow;
using detail::Window;

namespace {

// An unknown handle and a window of another class both give null, so callers need a single check.
Window* findWindowOfClass(Handle handle, WindowClass windowClass) {
    Window* window = findWindow(handle);
    return window != nullptr && window->windowClass == windowClass ? window : nullptr;
}

// A combination box counts unless CBS_DROPDOWNLIST is set, since its text can then only be chosen,
// not typed.
bool isTypeable(const Window& window) {
    switch (window.windowClass) {
        case WindowClass::EntryField:
        case WindowClass::MultiLineEdit:
            return true;
        case WindowClass::ComboBox:
            return (window.style & CBS_DROPDOWNLIST) == 0;
        default:
            return false;
    }
}

// Only typeText and userEditedText ask this; the program's own calls, such as mleAddLine and
// mleImport, change a read-only control too. isReadOnly is false for a combination box, so
// isTypeable alone decides there.
bool refusesUserInput(const Window& window) { return !isTypeable(window) || isReadOnly(window.handle); }

// Puts a new text and cursor into the control and tells the observers what changed.
void replaceText(Handle handle, std::string text, std::size_t cursor) {
    // The result is used unchecked: callers must have found the window first.
    Window* window = findWindow(handle);
    bool textChanged = window->text != text;
    // Measured before the text is moved away, and against the new text, so the stored cursor lies
    // within 0 to its length.
    std::size_t clampedCursor = std::min(cursor, text.size());
    bool cursorMoved = window->cursor != clampedCursor;
    // Both fields are stored before either notification, so an observer never sees the new text
    // with the old cursor.
    window->text = std::move(text);
    window->cursor = clampedCursor;
    if (textChanged) detail::notifyChanged(handle, Change::Text);
    // The window is looked up again because an observer of the text change may have destroyed it.
    if (cursorMoved && findWindow(handle) != nullptr) detail::notifyChanged(handle, Change::Cursor);
}

// Inserts in place: the editor's text may be large, and is not copied.
void insertAtCursor(Handle handle, const std::string& inserted) {
    Window* window = findWindow(handle);
    if (inserted.empty()) return;
    window->text.insert(window->cursor, inserted);
    window->cursor += inserted.size();
    detail::notifyChanged(handle, Change::Text);
    if (findWindow(handle) != nullptr) detail::notifyChanged(handle, Change::Cursor);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The whole content of a regular file of at most `capacity` bytes, read in
// blocks; nothing for a missing file, anything that is not a regular file (a
// folder, a named pipe, a device), a read error, or a file that is or grows
// larger than the capacity while it is read.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t capacity) {
    File file(crt::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (count > capacity - bytes.size()) return std::nullopt;
        bytes.append(buffer, count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// The file is replaced whole or not at all: a failed write leaves it as it
// was. A short fwrite always sets the stream's error flag, which the close
// checks before it renames anything.
bool writeWholeFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = crt::openReplacement(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first in the condition so that it runs even after a short write; otherwise
    // the stream and its temporary file would be left behind.
    return crt::closeReplacement(file) && written;
}

}  // namespace

unsigned textLimit(Handle entryField) {
    Window* window = findWindowOfClass(entryField, WindowClass::EntryField);
    return window != nullptr ? window->textLimit : 0;
}

// Text already longer than the new limit is not cut; the limit takes effect at the next typing or
// user edit.
void setTextLimit(Handle entryField, unsigned limit) {
    Window* window = findWindowOfClass(entryField, WindowClass::EntryField);
    if (window == nullptr || window->textLimit == limit) return;
    window->textLimit = limit;
    detail::notifyChanged(entryField, Change::TextLimit);
}

// The class must be known before the bit is tested: the read-only flag is 0x20 in an entry field
// and 0x10 in a multi-line edit.
bool isReadOnly(Handle control) {
    Window* window = findWindow(control);
    if (window == nullptr) return false;
    if (window->windowClass == WindowClass::EntryField) return (window->style & ES_READONLY) != 0;
    if (window->windowClass == WindowClass::MultiLineEdit) return (window->style & MLS_READONLY) != 0;
    return false;
}

std::size_t cursorPosition(Handle control) {
    Window* window = findWindow(control);
    return window != nullptr ? window->cursor : 0;
}

// Passing the unchanged text through replaceText clamps the position and announces at most a
// cursor change.
void setCursorPosition(Handle control, std::size_t position) {
    Window* window = findWindow(control);
    if (window == nullptr || !detail::isControl(*window)) return;
    replaceText(control, window->text, position);
}

void mleDeleteAll(Handle editor) {
    if (findWindowOfClass(editor, WindowClass::MultiLineEdit) == nullptr) return;
    replaceText(editor, std::string{}, 0);
}

void mleAddLine(Handle editor, unsigned lineNumber, const std::string& line) {
    Window* window = findWindowOfClass(editor, WindowClass::MultiLineEdit);
    if (window == nullptr) return;
    std::string text = window->text;
    std::size_t position = editor::lineStart(text, lineNumber);
    std::string inserted = line + '\n';
    // With no such line the new one goes at the end. A last line without a line end gets one
    // first, so adding "c" to "ab" gives "ab\nc\n".
    if (position == std::string::npos) {
        position = text.size();
        if (!text.empty() && text.back() != '\n') inserted.insert(inserted.begin(), '\n');
    }
    text.insert(position, inserted);
    // Text inserted before the cursor pushes it along: with the cursor at 5, adding "xy" at 2
    // inserts 3 characters and moves it to 8. An insertion exactly at the cursor leaves it in
    // front of the new line.
    std::size_t cursor = position < window->cursor ? window->cursor + inserted.size() : window->cursor;
    replaceText(editor, std::move(text), cursor);
}

long mleImport(Handle editor, const std::string& path) {
    Window* window = findWindowOfClass(editor, WindowClass::MultiLineEdit);
    if (window == nullptr) return -1;
    // The file's bytes are never fewer than the text they give, so a file
    // larger than the room left would not fit once read.
    std::size_t room = EditorCapacity - std::min(window->text.size(), EditorCapacity);
    std::optional<std::string> bytes = readWholeFile(path, room);
    if (!bytes) return -1;
    std::string inserted = editor::textFromFileBytes(*bytes);
    bytes.reset();
    insertAtCursor(editor, inserted);
    return static_cast<long>(inserted.size());
}

long mleExport(Handle editor, const std::string& path) {
    Window* window = findWindowOfClass(editor, WindowClass::MultiLineEdit);
    if (window == nullptr) return -1;
    std::string bytes = editor::fileBytesFromText(window->text);
    // With nothing to write the path is not touched: no file is created, and an existing one keeps
    // its content.
    if (bytes.empty()) return 0;
    return writeWholeFile(path, bytes) ? static_cast<long>(bytes.size()) : -1;
}

void clickButton(Handle button) {
    Window* window = findWindowOfClass(button, WindowClass::PushButton);
    if (window == nullptr || (window->style & WS_DISABLED) != 0) return;
    // The mask keeps the id within the low 16 bits of param1, where WM_COMMAND carries it.
    postMessage(window->owner, WM_COMMAND, window->id & 0xFFFFu, CMDSRC_PUSHBUTTON);
}

// Returns how many characters went in, counted from the front. Only an entry field has a limit;
// the other typeable controls take everything.
std::size_t typeText(Handle control, const std::string& typed) {
    Window* window = findWindow(control);
    if (window == nullptr || refusesUserInput(*window)) return 0;
    std::size_t taken = typed.size();
    if (window->windowClass == WindowClass::EntryField) {
        taken = decisions::charactersAccepted(window->text.size(), window->textLimit, typed.size());
    }
    if (taken > 0) insertAtCursor(control, typed.substr(0, taken));
    return taken;
}

// Takes the control's whole text as the display now holds it, not just the difference. With a
// limit of 4, "abcdef" and cursor 6 become "abcd" and cursor 4, and the result is still true.
bool userEditedText(Handle control, const std::string& text, std::size_t cursor) {
    Window* window = findWindow(control);
    if (window == nullptr || refusesUserInput(*window)) return false;
    std::string taken = text;
    if (window->windowClass == WindowClass::EntryField && taken.size() > window->textLimit) {
        taken.resize(window->textLimit);
    }
    replaceText(control, std::move(taken), cursor);
    return true;
}

// Posted rather than destroying the frame here, so its procedure can handle the request first;
// defaultAction destroys the frame only if it does not.
void userClose(Handle frame) {
    if (findWindowOfClass(frame, WindowClass::Frame) == nullptr) return;
    postMessage(frame, WM_CLOSE);
}

}  // namespace pm
