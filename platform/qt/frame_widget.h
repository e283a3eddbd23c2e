// The widget that shows a frame window of the model. A top-level frame is a Qt
// window whose title bar and buttons the window manager draws, or a frameless
// window with a thin drawn border when it has no title bar; a frame inside
// another window (a frame's client) is a plain child widget. The widget turns
// what the window manager does to it (a close request, activation, a move or
// a resize by the user) into calls of its FrameEvents.
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/pm/window_system.h"

namespace qtdisplay {

class MenuBar;

class FrameEvents {
  public:
    virtual ~FrameEvents() = default;
    virtual void closeRequested(pm::Handle frame) = 0;
    virtual void activated(pm::Handle frame) = 0;
    virtual void movedOrResizedByUser(pm::Handle frame) = 0;
};

class FrameWidget final : public QWidget {
  public:
    FrameWidget(pm::Handle frame, FrameEvents& events, QWidget* parent);

    pm::Handle frame() const { return frameHandle; }
    // The model's window is gone; the widget reports nothing more.
    void forgetFrame() { frameHandle = pm::NullHandle; }

    // Width of the border the widget draws itself (0 when the window manager draws it or none is asked for).
    void setDrawnBorder(int width);

    // How the user may change a top-level window's size: not at all; only by
    // maximizing it (window managers offer that only to a window that may
    // grow, so it may also be made larger, never smaller than the model made
    // it); or freely, with a sizing border.
    enum class Sizing { Fixed, Maximizable, Free };
    // Puts a top-level window where the model has its frame, in one step (so
    // that the window manager sees no passing size). Only moves and resizes
    // that the user makes afterwards are reported.
    void place(const QRect& geometry, Sizing sizing);

    // Whether the window has an entry in the window manager's task bar and
    // pager (set before the window is first shown).
    void setInWindowList(bool inList) { inWindowList = inList; }
    // The user's move or resize has been given to the model.
    void acceptGeometry() { placedGeometry = geometry(); }

    MenuBar* menuBar() const { return bar; }
    void setMenuBar(MenuBar* menuBar) { bar = menuBar; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void reportUserGeometry(bool spontaneous);

    pm::Handle frameHandle;
    FrameEvents& events;
    int drawnBorder = 0;
    QRect placedGeometry;
    bool placing = false;
    bool inWindowList = true;
    MenuBar* bar = nullptr;
};

}  // namespace qtdisplay
