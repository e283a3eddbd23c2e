// The widgets that mirror the model's windows (see window_mirror.h).
#include "platform/qt/window_mirror.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <climits>

#include "platform/qt/entry_field.h"
#include "platform/qt/group_box.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/model_pump.h"
#include "platform/qt/presentation.h"

namespace qtdisplay {
namespace {

// Pairs model windows with Qt widgets and carries changes both ways. News from the model enters
// through windowCreated, windowChanged and windowDestroyed and reaches the widgets by the show and
// place methods; the user's input comes back through widget signals and the frame events as pm
// calls. The maps widgets and handles hold the two directions of one pairing and are filled and
// emptied together. editInProgress and forgetting mark the stretches in which the mirror's own
// actions would be mistaken for news. Since a pm call can end a window, userEdited and the menu
// callback look the widget up again afterwards.
constexpr int LargestQtTextLimit = 32767;

// True when at least one bit of flag is set, so a mask of several bits asks for any of them;
// sizingOf uses it that way.
bool has(std::uint32_t bits, std::uint32_t flag) { return (bits & flag) != 0; }

bool isTopLevel(pm::Handle window) { return pm::parentOf(window) == pm::DesktopHandle; }

bool hasTitleBar(pm::Handle frame) { return has(pm::frameFlagsOf(frame), pm::FCF_TITLEBAR); }

// A frame made in code asks for its entry in the task bar and the pager with
// its style, one from a dialog template with its creation flags; a frame that
// asks with neither (the clock strip) has no entry.
bool hasWindowListEntry(pm::Handle frame) {
    return has(pm::windowStyle(frame), pm::FS_TASKLIST) || has(pm::frameFlagsOf(frame), pm::FCF_TASKLIST);
}

// The sizing border is tested first, so a frame with both a sizing border and a maximize button is
// Free.
FrameWidget::Sizing sizingOf(pm::Handle frame) {
    std::uint32_t flags = pm::frameFlagsOf(frame);
    if (has(flags, pm::FCF_SIZEBORDER | pm::FS_SIZEBORDER)) return FrameWidget::Sizing::Free;
    if (has(flags, pm::FCF_MAXBUTTON)) return FrameWidget::Sizing::Maximizable;
    return FrameWidget::Sizing::Fixed;
}

// The room that the window manager's title bar and border take around a
// top-level frame's widget; a frame without a title bar draws its own border
// inside its widget, which then covers the whole frame.
pm::Insets decorationInsets(pm::Handle window) {
    if (pm::windowClass(window) != pm::WindowClass::Frame || !isTopLevel(window) || !hasTitleBar(window)) {
        return pm::Insets{};
    }
    // The menu is masked out because its bar lies inside the widget; counting it as decoration
    // would move the children up by the bar's height.
    return pm::frameInsets(pm::frameFlagsOf(window) & ~pm::FCF_MENU);
}

// Title bar and menu are masked out so that the insets hold the border alone, and the left one
// stands for its width. A frame inside another window gets its border here even when it has a
// title bar.
int drawnBorderWidth(pm::Handle frame) {
    if (isTopLevel(frame) && hasTitleBar(frame)) return 0;
    return pm::frameInsets(pm::frameFlagsOf(frame) & ~(pm::FCF_TITLEBAR | pm::FCF_MENU)).left;
}

Qt::WindowFlags topLevelFlags(std::uint32_t frameFlags) {
    if (!has(frameFlags, pm::FCF_TITLEBAR)) return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint switches off Qt's default set of title bar hints; without it, buttons
    // the model did not ask for could appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (has(frameFlags, pm::FCF_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (has(frameFlags, pm::FCF_MINBUTTON)) flags |= Qt::WindowMinimizeButtonHint;
    if (has(frameFlags, pm::FCF_MAXBUTTON)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool takesFocus(pm::WindowClass windowClass) {
    switch (windowClass) {
        case pm::WindowClass::EntryField:
        case pm::WindowClass::PushButton:
        case pm::WindowClass::MultiLineEdit:
        case pm::WindowClass::ComboBox:
            return true;
        default:
            return false;
    }
}

// A control without WS_TABSTOP can still be clicked into. showKeyboardOrder later recognizes the
// tab stops by StrongFocus, so the two must agree.
Qt::FocusPolicy focusPolicyFor(pm::Handle control) {
    if (!takesFocus(pm::windowClass(control))) return Qt::NoFocus;
    return has(pm::windowStyle(control), pm::WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

// The palette roles in which a window's presentation colours show: the text
// and its ground for the editing controls, the face for a button, the window
// itself for the rest; and the old desktop's colours for them, which stand in
// for the one of the two that a window's presentation leaves out.
struct ColorRoles {
    QPalette::ColorRole foreground;
    QPalette::ColorRole background;
    pm::Rgb defaultForeground;
    pm::Rgb defaultBackground;
};

constexpr pm::Rgb Black{0, 0, 0};
constexpr pm::Rgb White{255, 255, 255};
constexpr pm::Rgb DialogGrey{204, 204, 204};

ColorRoles colorRolesOf(pm::WindowClass windowClass) {
    switch (windowClass) {
        case pm::WindowClass::EntryField:
        case pm::WindowClass::MultiLineEdit:
        case pm::WindowClass::ComboBox:
            return {QPalette::Text, QPalette::Base, Black, White};
        case pm::WindowClass::PushButton:
            return {QPalette::ButtonText, QPalette::Button, Black, DialogGrey};
        default:
            return {QPalette::WindowText, QPalette::Window, Black, DialogGrey};
    }
}

// The presentation font that a window shows: its own, else the nearest one
// among the windows it stands in; empty for the default font.
std::string shownPresentationFont(pm::Handle window) {
    for (pm::Handle current = window; pm::isWindow(current) && current != pm::DesktopHandle;
         current = pm::parentOf(current)) {
        std::string font = pm::presentationFont(current);
        if (!font.empty()) return font;
    }
    return {};
}

// The model's desktop is laid over the available area, which leaves out panels and docks.
// placeTopLevel adds this offset and movedOrResizedByUser takes it off again.
QPoint screenOrigin() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().topLeft() : QPoint(0, 0);
}

// The area of a window's widget in which its children show, in the widget's
// own coordinates: the model's rectangle without the window manager's decorations.
QRect childArea(pm::Handle window) {
    // With a window of 300 by 200 and decorations of 4 at the left, right and bottom and 24 at the
    // top, the area is 292 by 172.
    pm::Rect rect = pm::windowRect(window);
    pm::Insets decoration = decorationInsets(window);
    return QRect(0, 0, rect.width - decoration.left - decoration.right,
                 rect.height - decoration.top - decoration.bottom);
}

// A combination box's selection field is as high as an entry field with a
// margin in the box's font: one line and a quarter of a system line above and below.
int comboSelectionHeight(const QWidget& box) {
    // The division comes first and rounds down: a charHeight of 18 gives a margin of 4, so 8 is
    // added to the line height.
    return box.fontMetrics().height() + 2 * (pm::fontMetrics().charHeight / 4);
}

// The editor's text as it is: toPlainText() would turn a no-break space
// (code page 437's byte FF) into a blank.
QString editorText(const QPlainTextEdit& editor) {
    QString text = editor.document()->toRawText();
    // The raw text separates paragraphs with U+2029; as line feeds they can be compared with the
    // model's text and converted to its bytes.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// For titles drawn with mnemonics on, where a single ampersand would vanish and underline the next
// letter.
QString withLiteralAmpersands(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

// Model windows below `window`, depth first in creation order (the template order).
void collectDescendants(pm::Handle window, std::vector<pm::Handle>& descendants) {
    // A parent enters the list before its children, and siblings keep their order;
    // showKeyboardOrder reads both tab order and label buddies from this.
    for (pm::Handle child : pm::childrenOf(window)) {
        descendants.push_back(child);
        collectDescendants(child, descendants);
    }
}

// Climbs until the parent is the desktop. A handle that is no window ends the loop and is returned
// as it is.
pm::Handle topLevelAncestor(pm::Handle window) {
    while (pm::isWindow(window) && pm::parentOf(window) != pm::DesktopHandle) window = pm::parentOf(window);
    return window;
}

}  // namespace

WindowMirror::WindowMirror(ModelPump& modelPump) : pump(modelPump) {
    // The connection is bound to qApp and the lambda holds this, so the mirror has to live as long
    // as focus changes can arrive.
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [this](QWidget*, QWidget* now) { focusMovedTo(now); });
}

void WindowMirror::mirrorExistingWindows() {
    std::vector<pm::Handle> windows;
    collectDescendants(pm::DesktopHandle, windows);
    for (pm::Handle window : windows) mirror(window);
}

// Gives nullptr for an unknown window and also for one whose entry outlived its widget, so callers
// need one test for both.
QWidget* WindowMirror::widgetFor(pm::Handle window) const {
    auto found = widgets.find(window);
    return found == widgets.end() ? nullptr : found->second.data();
}

// ---- Model -> widgets ----

void WindowMirror::windowCreated(pm::Handle window) { mirror(window); }

void WindowMirror::windowDestroyed(pm::Handle window) { unmirror(window); }

void WindowMirror::windowChanged(pm::Handle window, pm::Change change) {
    bool userEditEcho =
        window == editInProgress && (change == pm::Change::Text || change == pm::Change::Cursor);
    if (userEditEcho) return;
    if (window == pm::DesktopHandle && change == pm::Change::Geometry) {
        for (pm::Handle topLevel : pm::topLevelWindows()) {
            keepBelowTheTopEdge(topLevel);
            placeWithChildren(topLevel);
        }
        return;
    }
    if (widgetFor(window) == nullptr) return;
    switch (change) {
        case pm::Change::Text:
            showText(window);
            showCursor(window);  // a new text moves Qt's cursor; the model's stays where it was
            break;
        case pm::Change::Visibility:
            showVisibility(window);
            break;
        case pm::Change::Geometry:
            placeWithChildren(window);
            break;
        case pm::Change::Cursor:
            showCursor(window);
            break;
        case pm::Change::Menu:
            showMenu(window);
            break;
        case pm::Change::Focus:
            showFocus(window);
            break;
        case pm::Change::Activation:
            showActivation(window);
            break;
        case pm::Change::Client:
            break;  // the client's own geometry change follows
        case pm::Change::TextLimit:
            showTextLimit(window);
            break;
    }
}

// Just schedules: dispatching here would run the model's handlers inside the call that changed the
// queue.
void WindowMirror::queueChanged() { pump.schedule(); }

QWidget* WindowMirror::mirror(pm::Handle window) {
    // Calling this again for a mirrored window changes nothing, so a window reached first through
    // one of its children is not created twice.
    if (QWidget* existing = widgetFor(window)) return existing;
    if (window == pm::DesktopHandle || !pm::isWindow(window)) return nullptr;
    QWidget* parentWidget = nullptr;
    if (!isTopLevel(window)) {
        // The parent is mirrored first if need be, since a child widget needs it at construction.
        parentWidget = mirror(pm::parentOf(window));
        if (parentWidget == nullptr) return nullptr;
    }
    QWidget* widget = createWidget(window, parentWidget);
    // Entered in both maps before the steps below, which find the widget through widgetFor.
    widgets[window] = widget;
    handles[widget] = window;
    widget->setFocusPolicy(focusPolicyFor(window));
    widget->setEnabled(!has(pm::windowStyle(window), pm::WS_DISABLED));
    // The font comes before place(), which derives the height of a combination box from it.
    showFontAndColors(window, widget);
    // The limit is set before the text, and the text before the cursor, because a cursor position
    // has a meaning only in the text it belongs to.
    showTextLimit(window);
    showText(window);
    showCursor(window);
    if (pm::windowClass(window) == pm::WindowClass::Frame) showMenu(window);
    // Placed while still hidden, so that the window first appears in its final position.
    place(window);
    showVisibility(window);
    // Last, because it reads the focus policies and may show a label's text again once its buddy
    // is known.
    showKeyboardOrder(window);
    return widget;
}

QWidget* WindowMirror::createWidget(pm::Handle window, QWidget* parent) {
    switch (pm::windowClass(window)) {
        case pm::WindowClass::StaticText:
            return createStaticText(window, parent);
        case pm::WindowClass::EntryField:
            return createEntryField(window, parent);
        case pm::WindowClass::PushButton:
            return createPushButton(window, parent);
        case pm::WindowClass::MultiLineEdit:
            return createMultiLineEdit(window, parent);
        case pm::WindowClass::ComboBox:
            return createComboBox(window, parent);
        case pm::WindowClass::GroupBox:
            return createGroupBox(window, parent);
        // Both leave the switch for createFrame, though mirror() has already turned the desktop
        // away.
        case pm::WindowClass::Frame:
        case pm::WindowClass::Desktop:
            break;
    }
    return createFrame(window, parent);
}

QWidget* WindowMirror::createFrame(pm::Handle frame, QWidget* parent) {
    auto* widget = new FrameWidget(frame, *this, parent);
    if (parent == nullptr) {
        widget->setWindowFlags(topLevelFlags(pm::frameFlagsOf(frame)));
        widget->setInWindowList(hasWindowListEntry(frame));
    }
    widget->setDrawnBorder(drawnBorderWidth(frame));
    return widget;
}

QWidget* WindowMirror::createStaticText(pm::Handle label, QWidget* parent) {
    std::uint32_t style = pm::windowStyle(label);
    auto* widget = new QLabel(parent);
    // Qt would otherwise guess the format, and a text that looks like markup would lose its tags.
    widget->setTextFormat(Qt::PlainText);
    widget->setAlignment(staticTextAlignment(style));
    widget->setWordWrap(has(style, pm::DT_WORDBREAK));
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

QWidget* WindowMirror::createEntryField(pm::Handle field, QWidget* parent) {
    std::uint32_t style = pm::windowStyle(field);
    auto* widget = new EntryField(has(style, pm::ES_MARGIN), parent);
    widget->setAlignment(entryFieldAlignment(style));
    widget->setReadOnly(pm::isReadOnly(field));
    // textEdited reports the user's edits and not setText(), but cursorPositionChanged reports
    // both; that is why showCursor blocks the signals.
    QObject::connect(widget, &QLineEdit::textEdited, widget, [this, field] { userEdited(field); });
    QObject::connect(widget, &QLineEdit::cursorPositionChanged, widget,
                     [this, field] { userMovedCursor(field); });
    return widget;
}

QWidget* WindowMirror::createPushButton(pm::Handle button, QWidget* parent) {
    auto* widget = new QPushButton(parent);
    widget->setAutoDefault(false);
    QObject::connect(widget, &QPushButton::clicked, widget, [this, button] {
        // After unmirror() the widget lives on until its deferred deletion, so a late click must
        // not reach a window that is gone.
        if (widgetFor(button) != nullptr) pm::clickButton(button);
    });
    return widget;
}

QWidget* WindowMirror::createMultiLineEdit(pm::Handle editor, QWidget* parent) {
    std::uint32_t style = pm::windowStyle(editor);
    auto* widget = new QPlainTextEdit(parent);
    widget->setLineWrapMode(has(style, pm::MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth
                                                         : QPlainTextEdit::NoWrap);
    // Each scroll bar is either permanent or absent, as the style says, so the text area keeps its
    // size while the text grows.
    widget->setHorizontalScrollBarPolicy(has(style, pm::MLS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAlwaysOff);
    widget->setVerticalScrollBarPolicy(has(style, pm::MLS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
    widget->setFrameShape(has(style, pm::MLS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    // Tab moves on to the next control instead of entering a tab character, which would break the
    // order set by showKeyboardOrder.
    widget->setTabChangesFocus(true);
    if (pm::isReadOnly(editor)) {
        // Read-only, yet the cursor shows and the keys move it, as in the old editor.
        widget->setReadOnly(true);
        widget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // Unlike a line edit's textEdited, this signal also fires when the program sets the text, so
    // showText must block it or each update would return as a user's edit.
    QObject::connect(widget, &QPlainTextEdit::textChanged, widget, [this, editor] { userEdited(editor); });
    QObject::connect(widget, &QPlainTextEdit::cursorPositionChanged, widget,
                     [this, editor] { userMovedCursor(editor); });
    return widget;
}

QWidget* WindowMirror::createComboBox(pm::Handle box, QWidget* parent) {
    auto* widget = new QComboBox(parent);
    // A box with CBS_DROPDOWNLIST has no line edit: lineEdit() is then null, and the window text
    // is shown as a placeholder instead.
    bool editable = !has(pm::windowStyle(box), pm::CBS_DROPDOWNLIST);
    widget->setEditable(editable);
    // Pressing Enter in the field must not add the typed text to the list, which is the model's to
    // fill.
    widget->setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        QLineEdit* field = widget->lineEdit();
        QObject::connect(field, &QLineEdit::textEdited, widget, [this, box] { userEdited(box); });
        QObject::connect(field, &QLineEdit::cursorPositionChanged, widget,
                         [this, box] { userMovedCursor(box); });
    }
    return widget;
}

QWidget* WindowMirror::createGroupBox(pm::Handle, QWidget* parent) { return new GroupBox(parent); }

void WindowMirror::unmirror(pm::Handle window) {
    auto found = widgets.find(window);
    if (found == widgets.end()) return;
    QWidget* widget = found->second.data();
    // The entries go before the widget is hidden, so that signals raised on the way find no window
    // and report nothing.
    widgets.erase(found);
    if (widget == nullptr) return;
    handles.erase(widget);
    if (auto* frame = dynamic_cast<FrameWidget*>(widget)) frame->forgetFrame();
    // Hiding moves Qt's focus among the dying siblings: none of that is the user's doing.
    forgetting = true;
    widget->hide();
    forgetting = false;
    // Later: the window may die inside one of its own widget's signals.
    widget->deleteLater();
}

// Every widget is given its font, also where it is the default one, so that
// it shows the font in which the model measured it whatever font a theme gives
// the application or a class of widget. A window with a colour of its own
// shows its text and ground in the program's colours both: a theme's ground
// never stands behind the program's text colour, nor its text colour on the
// program's ground.
void WindowMirror::showFontAndColors(pm::Handle window, QWidget* widget) {
    widget->setFont(fontFromPresentation(shownPresentationFont(window)));

    pm::WindowClass windowClass = pm::windowClass(window);
    ColorRoles roles = colorRolesOf(windowClass);
    QPalette palette = widget->palette();
    std::optional<pm::Rgb> foreground = pm::foregroundColor(window);
    std::optional<pm::Rgb> background = pm::backgroundColor(window);
    if (foreground || background) {
        palette.setColor(roles.foreground, colorFromRgb(foreground.value_or(roles.defaultForeground)));
        palette.setColor(roles.background, colorFromRgb(background.value_or(roles.defaultBackground)));
        if (roles.background == QPalette::Window) widget->setAutoFillBackground(true);
    }
    // A combination box shows the window text as its placeholder: in the text colour, not greyed.
    if (windowClass == pm::WindowClass::ComboBox) {
        palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    }
    widget->setPalette(palette);
}

void WindowMirror::showText(pm::Handle window) {
    QWidget* widget = widgetFor(window);
    std::string bytes = pm::windowText(window);
    QString text = fromCodePage437(bytes);
    std::uint32_t style = pm::windowStyle(window);
    switch (pm::windowClass(window)) {
        case pm::WindowClass::Frame:
            // An inner frame has no title bar from the window manager, so its text is not shown.
            if (widget->isWindow()) widget->setWindowTitle(text);
            break;
        case pm::WindowClass::StaticText: {
            auto* label = static_cast<QLabel*>(widget);
            if (!has(style, pm::DT_MNEMONIC)) {
                label->setText(text);
            } else if (label->buddy() != nullptr) {
                label->setText(mnemonicText(text));
            } else {
                label->setText(textWithoutMnemonicMarks(text));
            }
            break;
        }
        case pm::WindowClass::EntryField:
            static_cast<EntryField*>(widget)->showText(text);
            break;
        case pm::WindowClass::PushButton:
            static_cast<QPushButton*>(widget)->setText(mnemonicText(text));
            break;
        case pm::WindowClass::MultiLineEdit: {
            auto* editor = static_cast<QPlainTextEdit*>(widget);
            QString modelText = editorTextFromCodePage437(bytes);
            // An equal text is left alone, since setPlainText() would reset the cursor, the
            // selection and the undo history, and this runs after each keystroke.
            if (editorText(*editor) != modelText) {
                QSignalBlocker blocker(editor);
                editor->setPlainText(modelText);
            }
            break;
        }
        case pm::WindowClass::ComboBox: {
            auto* box = static_cast<QComboBox*>(widget);
            if (box->isEditable()) {
                // Same reason as for the editor: setText() moves the cursor to the end and drops
                // the undo history.
                if (box->lineEdit()->text() != text) {
                    QSignalBlocker blocker(box->lineEdit());
                    box->lineEdit()->setText(text);
                }
            } else {
                box->setPlaceholderText(text);
            }
            break;
        }
        case pm::WindowClass::GroupBox:
            // GroupBox draws its title with mnemonics on, so ampersands are doubled in either
            // case: with DT_MNEMONIC, "R&D ~Data" is set as "R&&D Data" and reads "R&D Data".
            static_cast<QGroupBox*>(widget)->setTitle(
                withLiteralAmpersands(has(style, pm::DT_MNEMONIC) ? textWithoutMnemonicMarks(text) : text));
            break;
        case pm::WindowClass::Desktop:
            break;
    }
}

void WindowMirror::showCursor(pm::Handle window) {
    QWidget* widget = widgetFor(window);
    // Capped before the cast, as a larger position would not fit an int.
    int position = static_cast<int>(std::min<std::size_t>(pm::cursorPosition(window), INT_MAX));
    QLineEdit* field = nullptr;
    switch (pm::windowClass(window)) {
        case pm::WindowClass::EntryField:
            field = static_cast<QLineEdit*>(widget);
            break;
        case pm::WindowClass::ComboBox:
            // Null for a box that cannot be edited; the test after the switch then skips it.
            field = static_cast<QComboBox*>(widget)->lineEdit();
            break;
        case pm::WindowClass::MultiLineEdit: {
            auto* editor = static_cast<QPlainTextEdit*>(widget);
            QTextCursor cursor = editor->textCursor();
            // The count includes the final paragraph separator, so an empty document has 1 and its
            // last position is 0. QTextCursor refuses positions beyond the end, hence the minimum.
            int last = editor->document()->characterCount() - 1;
            // Setting even the same position would drop the user's selection.
            if (cursor.position() == std::min(position, last)) return;
            cursor.setPosition(std::min(position, last));
            QSignalBlocker blocker(editor);
            editor->setTextCursor(cursor);
            return;
        }
        default:
            return;
    }
    if (field != nullptr && field->cursorPosition() != position) {
        QSignalBlocker blocker(field);
        field->setCursorPosition(position);
    }
}

void WindowMirror::showTextLimit(pm::Handle window) {
    if (pm::windowClass(window) != pm::WindowClass::EntryField) return;
    // A model limit of 40000 becomes 32767 here; smaller limits pass unchanged.
    unsigned limit = std::min<unsigned>(pm::textLimit(window), LargestQtTextLimit);
    static_cast<QLineEdit*>(widgetFor(window))->setMaxLength(static_cast<int>(limit));
}

void WindowMirror::showVisibility(pm::Handle window) {
    QWidget* widget = widgetFor(window);
    bool visible = pm::isVisible(window);
    if (!widget->isWindow()) {
        widget->setVisible(visible);  // under a hidden parent this only marks it shown
        return;
    }
    if (widget->isVisible() == visible) return;
    widget->setVisible(visible);
    // showActivation ignores hidden windows, so an activation that came before the window was
    // shown is made good here.
    if (visible) showActivation(window);
}

void WindowMirror::showMenu(pm::Handle frame) {
    auto* widget = static_cast<FrameWidget*>(widgetFor(frame));
    std::vector<pm::MenuItem> items = pm::menuOf(frame);
    if (items.empty()) {
        if (MenuBar* bar = widget->menuBar()) {
            widget->setMenuBar(nullptr);
            bar->hide();
            bar->deleteLater();
        }
        return;
    }
    if (widget->menuBar() == nullptr) {
        auto* bar = new MenuBar(
            widget,
            [this, frame](unsigned itemId) {
                if (widgetFor(frame) == nullptr) return;
                pm::chooseMenuItem(frame, itemId);
                if (widgetFor(frame) != nullptr)
                    showMenu(frame);  // Qt toggled a check mark; the model decides
            },
            [this, frame](unsigned pullDownId) {
                if (widgetFor(frame) != nullptr) pm::initMenu(frame, pullDownId);
            });
        bar->setFont(defaultFont());  // the menu bar is in the system font, as the model measured it
        widget->setMenuBar(bar);
        if (widget->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
            auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), widget);
            QObject::connect(f10, &QShortcut::activated, widget, [widget] {
                if (MenuBar* current = widget->menuBar()) current->openFirstMenu();
            });
        }
    }
    widget->menuBar()->showItems(items);
    placeMenuBar(frame, *widget);
    widget->menuBar()->show();
}

void WindowMirror::showFocus(pm::Handle window) {
    // The model's focus may have moved on since the change was reported, and a frame is activated
    // instead of focused.
    if (pm::focusWindow() != window || pm::windowClass(window) == pm::WindowClass::Frame) return;
    QWidget* widget = widgetFor(window);
    // Qt answers with focusChanged; focusMovedTo finds the model's focus already here and stops,
    // so the two do not chase each other.
    if (!widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

void WindowMirror::showActivation(pm::Handle frame) {
    if (pm::activeWindow() != frame) return;
    QWidget* widget = widgetFor(frame);
    // Skips a window that is active already, and a hidden one, which showVisibility brings back
    // here once it is shown.
    if (widget == nullptr || !widget->isWindow() || !widget->isVisible() || widget->isActiveWindow()) return;
    widget->activateWindow();
}

// Tab and Shift+Tab follow the template order among the controls with
// WS_TABSTOP; a static text with a mnemonic hands the focus to the control
// that follows it.
void WindowMirror::showKeyboardOrder(pm::Handle window) {
    std::vector<pm::Handle> controls;
    // The whole top-level window is gone through again, because a new control can be the missing
    // buddy of an earlier label or a new link in the tab chain.
    collectDescendants(topLevelAncestor(window), controls);
    QWidget* previousTabStop = nullptr;
    for (std::size_t index = 0; index < controls.size(); ++index) {
        pm::Handle control = controls[index];
        QWidget* widget = widgetFor(control);
        // Not mirrored yet; its own mirror() call will run this again.
        if (widget == nullptr) continue;
        if (widget->focusPolicy() == Qt::StrongFocus) {
            // Links neighbours pair by pair: for stops A, B and C the calls are A to B, then B to
            // C.
            if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
        bool mnemonicLabel = pm::windowClass(control) == pm::WindowClass::StaticText &&
                             has(pm::windowStyle(control), pm::DT_MNEMONIC);
        if (!mnemonicLabel) continue;
        QWidget* buddy = nullptr;
        // Looks for the next control that takes focus at all, tab stop or not. Two labels in a row
        // before a field therefore both get that field; a label with nothing after it gets none.
        for (std::size_t next = index + 1; next < controls.size() && buddy == nullptr; ++next) {
            QWidget* candidate = widgetFor(controls[next]);
            if (candidate != nullptr && candidate->focusPolicy() != Qt::NoFocus) buddy = candidate;
        }
        auto* label = static_cast<QLabel*>(widget);
        // The label's text depends on whether it has a buddy, so it is shown again after a change
        // and left alone otherwise.
        if (label->buddy() != buddy) {
            label->setBuddy(buddy);
            showText(control);
        }
    }
}

// ---- Placement ----

void WindowMirror::place(pm::Handle window) {
    QWidget* widget = widgetFor(window);
    if (widget == nullptr) return;
    if (widget->isWindow()) {
        if (auto* frame = dynamic_cast<FrameWidget*>(widget)) placeTopLevel(window, *frame);
        return;
    }
    pm::Handle parent = pm::parentOf(window);
    // The parent's height turns the y axis over, and its decorations are subtracted because its
    // widget begins inside them.
    QRect rect =
        widgetRectInParent(pm::windowRect(window), pm::windowRect(parent).height, decorationInsets(parent));
    QRect parentArea = childArea(parent);
    switch (pm::windowClass(window)) {
        case pm::WindowClass::EntryField:
            // Receives the full rectangle and the parent's area separately, where other controls
            // are clipped to the area below.
            static_cast<EntryField*>(widget)->place(rect, parentArea);
            return;
        case pm::WindowClass::ComboBox:
            // The model's height includes the drop-down list; the selection field stands at its top.
            rect.setHeight(std::min(rect.height(), comboSelectionHeight(*widget)));
            break;
        default:
            break;
    }
    // A control reaching past the parent's area is cut: 40 wide at x 280 in an area of 292, it
    // keeps 12.
    widget->setGeometry(rect.intersected(parentArea));
}

// Children are placed again because their distance from the top depends on the parent's height: at
// y 10 and 20 high, a child moves from top 170 to 220 when a plain parent grows from 200 to 250.
// Grandchildren depend on the child's own size and stay as they are.
void WindowMirror::placeWithChildren(pm::Handle window) {
    place(window);
    for (pm::Handle child : pm::childrenOf(window)) place(child);
    if (auto* frame = dynamic_cast<FrameWidget*>(widgetFor(window))) placeMenuBar(window, *frame);
}

void WindowMirror::placeTopLevel(pm::Handle frame, FrameWidget& widget) {
    pm::Insets decoration = decorationInsets(frame);
    QRect outer = widgetRectInParent(pm::windowRect(frame), pm::desktopSize().height, pm::Insets{});
    // The model's rectangle covers the whole frame, Qt's geometry just the inside. An outer
    // rectangle at (100, 50) of 300 by 200, with decorations of 4 and a top of 24, gives (104, 74)
    // and 292 by 172.
    QRect content = outer.adjusted(decoration.left, decoration.top, -decoration.right, -decoration.bottom);
    content.translate(screenOrigin());
    // Keeps at least one pixel each way when the decorations take up the whole of a small frame.
    content.setWidth(std::max(content.width(), 1));
    content.setHeight(std::max(content.height(), 1));
    widget.place(content, sizingOf(frame));
}

// A desktop that changes size keeps every window at its distance from the
// lower-left corner. One that would then stand above the new top edge, where
// its title bar is out of reach, comes down until the window manager's frame
// is on the desktop, as if the user had moved it there.
void WindowMirror::keepBelowTheTopEdge(pm::Handle frame) {
    auto* widget = dynamic_cast<FrameWidget*>(widgetFor(frame));
    if (widget == nullptr || !widget->isWindow()) return;
    int managerFrameAbove = widget->isVisible() ? widget->geometry().top() - widget->frameGeometry().top() : 0;
    pm::Rect rect = pm::windowRect(frame);
    int contentTop = rect.y + rect.height - decorationInsets(frame).top;
    int overTheTop = contentTop + managerFrameAbove - pm::desktopSize().height;
    if (overTheTop <= 0) return;
    rect.y -= overTheTop;
    pm::setWindowRect(frame, rect);
}

// The menu bar stands between the title bar and the client area.
void WindowMirror::placeMenuBar(pm::Handle frame, FrameWidget& widget) {
    MenuBar* bar = widget.menuBar();
    if (bar == nullptr) return;
    pm::Insets insets = pm::frameInsets(pm::frameFlagsOf(frame));
    pm::Insets decoration = decorationInsets(frame);
    pm::Rect rect = pm::windowRect(frame);
    int height = pm::frameMetrics().menuBarHeight;
    // The insets here include the menu, the decoration does not. Insets of 44 with 24 for the
    // decoration and a bar of 20 put the bar at 0; a frame with its own border of 1 has no
    // decoration, so insets of 21 put it at 1, just below the border.
    int top = std::max(insets.top - decoration.top - height, 0);
    bar->setGeometry(insets.left - decoration.left, top, rect.width - insets.left - insets.right, height);
}

// ---- Widgets -> model ----

void WindowMirror::closeRequested(pm::Handle frame) { pm::userClose(frame); }

void WindowMirror::activated(pm::Handle frame) {
    // Activation that showActivation itself caused ends here, since the model already has this
    // frame as active.
    if (pm::activeWindow() != frame) pm::setFocus(frame);
}

void WindowMirror::movedOrResizedByUser(pm::Handle frame) {
    auto* widget = dynamic_cast<FrameWidget*>(widgetFor(frame));
    if (widget == nullptr) return;
    pm::Insets decoration = decorationInsets(frame);
    // The steps of placeTopLevel in reverse: take off the screen offset, then add the decorations
    // to get the model's outer rectangle.
    QRect content = widget->geometry().translated(-screenOrigin());
    QRect outer = content.adjusted(-decoration.left, -decoration.top, decoration.right, decoration.bottom);
    int desktopHeight = pm::desktopSize().height;
    // Recorded before the model is told, because setWindowRect can come back as a geometry change
    // that places this widget.
    widget->acceptGeometry();
    // The model wants the lower edge counted from the bottom: on a desktop 768 high, a frame at y
    // 50 and 200 high gets 768 - 250 = 518.
    pm::setWindowRect(frame, pm::Rect{outer.x(), desktopHeight - (outer.y() + outer.height()), outer.width(),
                                      outer.height()});
}

namespace {

// What a control shows at one moment, read together so that the cursor belongs to the text; the
// text is already in the model's code page.
struct TextAndCursor {
    std::string text;
    std::size_t cursor = 0;
};

// For the three editing classes, with the entry field as the default. A combination box must be
// editable, as its line edit is used unchecked; createComboBox connects the callers just for such
// boxes.
TextAndCursor shownTextAndCursor(pm::WindowClass windowClass, QWidget* widget) {
    switch (windowClass) {
        case pm::WindowClass::MultiLineEdit: {
            auto* editor = static_cast<QPlainTextEdit*>(widget);
            return {editorTextToCodePage437(editorText(*editor)),
                    static_cast<std::size_t>(editor->textCursor().position())};
        }
        case pm::WindowClass::ComboBox: {
            QLineEdit* field = static_cast<QComboBox*>(widget)->lineEdit();
            return {toCodePage437(field->text()), static_cast<std::size_t>(field->cursorPosition())};
        }
        default: {
            auto* field = static_cast<QLineEdit*>(widget);
            return {toCodePage437(field->text()), static_cast<std::size_t>(field->cursorPosition())};
        }
    }
}

}  // namespace

// The model takes the edit, cuts it to a limit or refuses it; the widget then
// shows what the model holds.
void WindowMirror::userEdited(pm::Handle control) {
    QWidget* widget = widgetFor(control);
    if (widget == nullptr) return;
    TextAndCursor shown = shownTextAndCursor(pm::windowClass(control), widget);
    // Set for the duration of this one call, so that windowChanged ignores the model's echo of the
    // edit.
    editInProgress = control;
    pm::userEditedText(control, shown.text, shown.cursor);
    editInProgress = pm::NullHandle;
    // The model may have destroyed the control in answer to the edit.
    if (widgetFor(control) == nullptr) return;
    // A character that the code page lacks went out as '?', so once the model has taken it the
    // field shows '?' too; a refused edit disappears here.
    showText(control);
    showCursor(control);
}

// A move of the cursor alone; while the text differs from the model's, an edit is under way and brings the
// cursor.
void WindowMirror::userMovedCursor(pm::Handle control) {
    QWidget* widget = widgetFor(control);
    // Cursor signals during an edit are dropped, as userEdited already passed the position along
    // with the text.
    if (widget == nullptr || control == editInProgress) return;
    TextAndCursor shown = shownTextAndCursor(pm::windowClass(control), widget);
    if (shown.text != pm::windowText(control)) return;
    pm::setCursorPosition(control, shown.cursor);
}

// Qt may focus an inner part, such as the line edit of a combination box, that has no entry of its
// own, so the search climbs to the nearest mirrored widget. A frame counts as no control, since
// its activation is reported through activated(). The climb ends at the window, so focus in a
// separate popup is not credited to the control that opened it.
pm::Handle WindowMirror::controlOwning(QWidget* widget) const {
    for (QWidget* current = widget; current != nullptr; current = current->parentWidget()) {
        auto found = handles.find(current);
        if (found != handles.end()) {
            return pm::windowClass(found->second) == pm::WindowClass::Frame ? pm::NullHandle : found->second;
        }
        if (current->isWindow()) break;
    }
    return pm::NullHandle;
}

void WindowMirror::focusMovedTo(QWidget* widget) {
    // A null widget means that the focus left the application; the model then keeps its focus
    // window.
    if (forgetting || widget == nullptr) return;
    pm::Handle control = controlOwning(widget);
    // The comparison stops the echo of a focus change that showFocus made for the model.
    if (control != pm::NullHandle && pm::focusWindow() != control) pm::setFocus(control);
}

}  // namespace qtdisplay
