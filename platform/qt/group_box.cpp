// The widget of a group box (see group_box.h).
#include "platform/qt/group_box.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>

#include "platform/qt/presentation.h"

namespace qtdisplay {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFontMetrics metrics(font());
    // An etched line: the styles' own group-box frames keep a title's height above the line.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);
    if (title().isEmpty()) return;
    // The title stands on the box's background over the line, half a character in.
    int indent = latinCharWidth(font()) / 2;
    QSize titleSize = metrics.size(Qt::TextShowMnemonic, title());
    QRect titleArea(indent, 0, titleSize.width() + 2 * indent, metrics.height());
    painter.fillRect(titleArea, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, titleArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

}  // namespace qtdisplay
