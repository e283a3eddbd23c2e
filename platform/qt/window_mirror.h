// Mirrors every window of the model into a widget and keeps the widget in
// step with the model: texts, geometry, visibility, fonts and colours, menus,
// focus and activation. What the user does to a widget goes back to the model
// as user input; the model's answer is what the widget then shows.
#pragma once

#include <QPointer>
#include <unordered_map>

#include "platform/pm/window_system.h"
#include "platform/qt/frame_widget.h"

class QWidget;

namespace qtdisplay {

class ModelPump;

class WindowMirror final : public pm::Observer, public FrameEvents {
  public:
    explicit WindowMirror(ModelPump& pump);

    void mirrorExistingWindows();
    QWidget* widgetFor(pm::Handle window) const;

    void windowCreated(pm::Handle window) override;
    void windowDestroyed(pm::Handle window) override;
    void windowChanged(pm::Handle window, pm::Change change) override;
    void queueChanged() override;

    void closeRequested(pm::Handle frame) override;
    void activated(pm::Handle frame) override;
    void movedOrResizedByUser(pm::Handle frame) override;

  private:
    QWidget* mirror(pm::Handle window);
    QWidget* createWidget(pm::Handle window, QWidget* parent);
    QWidget* createFrame(pm::Handle frame, QWidget* parent);
    QWidget* createStaticText(pm::Handle label, QWidget* parent);
    QWidget* createEntryField(pm::Handle field, QWidget* parent);
    QWidget* createPushButton(pm::Handle button, QWidget* parent);
    QWidget* createMultiLineEdit(pm::Handle editor, QWidget* parent);
    QWidget* createComboBox(pm::Handle box, QWidget* parent);
    QWidget* createGroupBox(pm::Handle box, QWidget* parent);
    void unmirror(pm::Handle window);

    pm::Handle controlOwning(QWidget* widget) const;

    void showFontAndColors(pm::Handle window, QWidget* widget);
    void showText(pm::Handle window);
    void showCursor(pm::Handle window);
    void showTextLimit(pm::Handle window);
    void showVisibility(pm::Handle window);
    void showMenu(pm::Handle frame);
    void showFocus(pm::Handle window);
    void showActivation(pm::Handle frame);
    void showKeyboardOrder(pm::Handle window);

    void place(pm::Handle window);
    void placeWithChildren(pm::Handle window);
    void placeTopLevel(pm::Handle frame, FrameWidget& widget);
    void keepBelowTheTopEdge(pm::Handle frame);
    void placeMenuBar(pm::Handle frame, FrameWidget& widget);

    void userEdited(pm::Handle control);
    void userMovedCursor(pm::Handle control);
    void focusMovedTo(QWidget* widget);

    ModelPump& pump;
    std::unordered_map<pm::Handle, QPointer<QWidget>> widgets;
    std::unordered_map<const QWidget*, pm::Handle> handles;
    pm::Handle editInProgress = pm::NullHandle;  // its changes are the user's own edit coming back
    bool forgetting = false;                     // widgets are being taken away
};

}  // namespace qtdisplay
