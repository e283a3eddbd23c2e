// The screen tests' check of control places (see template_places.h).
#include "tests/support/template_places.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "platform/qt/entry_field.h"

namespace {

// The widget's own top-left corner is mapped to global coordinates and joined with its unchanged
// size, so widgets with different parents can be compared with each other and with
// modelRectOnScreen.
QRect onScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

std::string describe(const QRect& rect) {
    return "(" + std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " +
           std::to_string(rect.width()) + " x " + std::to_string(rect.height()) + ")";
}

// Depth-first walk that adds to the caller's list. A frame is left out of the list but still
// descended into, so controls inside a client frame are found too; a control comes before its own
// children.
void collectControls(pm::Handle window, std::vector<pm::Handle>& controls) {
    for (pm::Handle child : pm::childrenOf(window)) {
        if (pm::windowClass(child) != pm::WindowClass::Frame) controls.push_back(child);
        collectControls(child, controls);
    }
}

}  // namespace

// Child positions are added up along the parent chain, stopping at the desktop, and then turned
// from y up to y down. With a desktop 768 high, a window at y 100 with height 20 has its upper
// edge at 120, so it lies 768 - 120 = 648 pixels below the origin.
QRect modelRectOnScreen(pm::Handle window) {
    pm::Rect rect = pm::windowRect(window);
    int x = rect.x, y = rect.y;
    for (pm::Handle parent = pm::parentOf(window); parent != pm::DesktopHandle;
         parent = pm::parentOf(parent)) {
        x += pm::windowRect(parent).x;
        y += pm::windowRect(parent).y;
    }
    QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    return QRect(origin.x() + x, origin.y() + pm::desktopSize().height - (y + rect.height), rect.width,
                 rect.height);
}

void expectControlsInTheirPlaces(const qtdisplay::Display& display, pm::Handle frame,
                                 const std::string& name) {
    std::vector<pm::Handle> controls;
    collectControls(frame, controls);
    // With an empty list the loop would check nothing and the test would pass, so finding no
    // controls is itself a failure.
    ASSERT_FALSE(controls.empty()) << name;
    for (pm::Handle control : controls) {
        std::string row = name + " control " + std::to_string(pm::windowId(control));
        QWidget* widget = display.widgetFor(control);
        ASSERT_NE(widget, nullptr) << row;
        QRect parentArea = onScreen(*widget->parentWidget());
        QRect shown = onScreen(*widget);
        QRect model = modelRectOnScreen(control);
        EXPECT_TRUE(parentArea.contains(shown))
            << row << ": " << describe(shown) << " outside " << describe(parentArea);
        switch (pm::windowClass(control)) {
            case pm::WindowClass::EntryField: {
                auto* field = dynamic_cast<qtdisplay::EntryField*>(widget);
                ASSERT_NE(field, nullptr) << row;
                // The field's text area is given in the coordinates of the parent widget, hence
                // the shift by the parent's origin and not by the field's own.
                QRect textArea =
                    field->textArea().translated(widget->parentWidget()->mapToGlobal(QPoint(0, 0)));
                EXPECT_EQ(textArea.x(), model.x()) << row;
                EXPECT_EQ(textArea.width(), model.width()) << row;
                EXPECT_EQ(textArea.center().y(), model.center().y()) << row;
                // The text area may be up to two pixels lower than the model: for a model height
                // of 20, 18 passes and 17 fails. The centre check above keeps it in the middle of
                // the row.
                EXPECT_GE(textArea.height(), model.height() - 2) << row;
                break;
            }
            case pm::WindowClass::ComboBox:
                EXPECT_EQ(shown.topLeft(), model.topLeft()) << row;
                EXPECT_EQ(shown.width(), model.width()) << row;
                EXPECT_LE(shown.height(), model.height()) << row;
                break;
            default:
                // A control that reaches past its parent is expected cut: one 100 wide with 10
                // pixels beyond the right edge must show 90.
                EXPECT_EQ(shown, model.intersected(parentArea))
                    << row << ": " << describe(shown) << " for " << describe(model);
                break;
        }
    }
}
