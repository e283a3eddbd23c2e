// The widget of an entry field (see entry_field.h).
#include "platform/qt/entry_field.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/pm/window_system.h"

namespace qtdisplay {
namespace {

// Qt keeps the text this far inside the rectangle its text margins leave.
constexpr int QtInnerMargin = 2;

// Half a character wide at the sides, a quarter of a line high above and below.
QMargins entryFieldMargin() {
    pm::FontMetrics metrics = pm::fontMetrics();
    int horizontal = metrics.averageCharWidth / 2;
    int vertical = metrics.charHeight / 4;
    return QMargins(horizontal, vertical, horizontal, vertical);
}

}  // namespace

EntryField::EntryField(bool hasMargin, QWidget* parent) : QLineEdit(parent), margin(hasMargin) {
    setFrame(hasMargin);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { layOutText(); });
}

void EntryField::place(const QRect& fieldRectangle, const QRect& parentArea) {
    rectangle = fieldRectangle;
    QRect room = margin ? rectangle.marginsAdded(entryFieldMargin()) : rectangle;
    setGeometry(room.intersected(parentArea));
    layOutText();
}

void EntryField::showText(const QString& shown) {
    if (text() == shown) return;
    {
        QSignalBlocker blocker(this);
        setText(shown);
    }
    layOutText();
}

QRect EntryField::textArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    QRect area = contents.marginsRemoved(textMargins());
    area.adjust(QtInnerMargin, 0, -QtInnerMargin, 0);
    return area.translated(pos());
}

bool EntryField::textFits(const QRect& area) const {
    // As Qt measures it: the text's rounded width and one pixel for the cursor.
    return qRound(QFontMetricsF(font()).horizontalAdvance(text())) + 1 <= area.width();
}

// Text margins that put Qt's text area on the field's rectangle: centred on
// it in height, as high as the room inside the border allows, and as wide as
// the rectangle, or as the room inside the border when the text is wider.
void EntryField::layOutText() {
    if (rectangle.isNull()) return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    QRect target = rectangle.translated(-pos());
    int extraHeight = std::min(target.top() - contents.top(), contents.bottom() - target.bottom());
    target.adjust(0, -extraHeight, 0, extraHeight);
    if (!textFits(rectangle)) {
        target.setLeft(contents.left());
        target.setRight(contents.right());
    }
    setTextMargins(target.left() - QtInnerMargin - contents.left(), target.top() - contents.top(),
                   contents.right() - QtInnerMargin - target.right(), contents.bottom() - target.bottom());
}

// Tab would select the whole text; the field keeps what the model holds.
void EntryField::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent keepingSelection(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&keepingSelection);
}

void EntryField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) layOutText();
}

}  // namespace qtdisplay
