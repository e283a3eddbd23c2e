// The widget of a frame window (see frame_widget.h).
#include "platform/qt/frame_widget.h"

#include <QCloseEvent>
#include <QPainter>

#include "platform/qt/window_states.h"

namespace qtdisplay {

FrameWidget::FrameWidget(pm::Handle frame, FrameEvents& frameEvents, QWidget* parent)
    : QWidget(parent), frameHandle(frame), events(frameEvents) {}

void FrameWidget::setDrawnBorder(int width) {
    if (drawnBorder == width) return;
    drawnBorder = width;
    update();
}

void FrameWidget::place(const QRect& geometry, Sizing sizing) {
    placing = true;
    placedGeometry = geometry;
    // The model's answer to a maximize or restore is the window's own geometry: setting it again would end
    // the maximized state.
    if (geometry != this->geometry()) {
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(geometry);
    }
    switch (sizing) {
        case Sizing::Fixed:
            setFixedSize(geometry.size());
            break;
        case Sizing::Maximizable:
            if (!isMaximized()) setMinimumSize(geometry.size());
            break;
        case Sizing::Free:
            break;
    }
    placing = false;
}

// The window stays until the model destroys the frame: the request goes to
// the model as the system menu's Close would.
void FrameWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (frameHandle != pm::NullHandle) events.closeRequested(frameHandle);
}

bool FrameWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isWindow() && frameHandle != pm::NullHandle) {
        events.activated(frameHandle);
    }
    return QWidget::event(event);
}

void FrameWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (drawnBorder <= 0) return;
    QPainter painter(this);
    QRect inside = rect();
    for (int line = 0; line < drawnBorder; ++line) {
        painter.setPen(line == 0 ? palette().color(QPalette::WindowText) : palette().color(QPalette::Mid));
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
}

void FrameWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    reportUserGeometry(event->spontaneous());
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    reportUserGeometry(event->spontaneous());
}

// The window manager reads the window states when it maps the window, and
// drops them when it unmaps it: they are set before every show.
void FrameWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isWindow() && !inWindowList) leaveOutOfWindowList(*this);
}

void FrameWidget::reportUserGeometry(bool spontaneous) {
    if (!spontaneous || placing || !isWindow() || !isVisible() || frameHandle == pm::NullHandle) return;
    if (geometry() == placedGeometry) return;
    events.movedOrResizedByUser(frameHandle);
}

}  // namespace qtdisplay
