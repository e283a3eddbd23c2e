// The widget of a group box. It takes exactly the box's rectangle and draws
// the frame as the window system does: the title at the top left inside the
// rectangle, the frame's top line through the middle of the title, so that
// the controls the templates put just below the box's top edge stay clear of
// the line. It stands behind the controls it frames and lets their clicks
// through.
#pragma once

#include <QGroupBox>

namespace qtdisplay {

class GroupBox final : public QGroupBox {
  public:
    explicit GroupBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtdisplay
