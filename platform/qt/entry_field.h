// The widget of an entry field. The field's text lies in the field's own
// rectangle; with ES_MARGIN its margin, with the border, lies around that
// rectangle (the field paints on its parent), as far as the parent's area
// reaches. A text wider than the rectangle may use the margin up to the
// border, so that a number that just misses the room still shows whole.
// Focus that Tab brings keeps the cursor the model holds and selects nothing.
#pragma once

#include <QLineEdit>
#include <QRect>

namespace qtdisplay {

class EntryField final : public QLineEdit {
  public:
    EntryField(bool hasMargin, QWidget* parent);

    // Puts the field's text at `rectangle` with its margin around it, both cut
    // to `parentArea` (all in the parent's coordinates).
    void place(const QRect& rectangle, const QRect& parentArea);
    // Shows the model's text (it is no edit of the user's).
    void showText(const QString& text);
    // Where the text is laid out, in the parent's coordinates.
    QRect textArea() const;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool textFits(const QRect& area) const;
    void layOutText();

    bool margin;
    QRect rectangle;
};

}  // namespace qtdisplay
