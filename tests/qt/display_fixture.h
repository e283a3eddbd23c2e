// What the display tests share: the display installed on Qt's offscreen
// platform, a fresh model for each test, the windows of display_resources.h
// opened as a program opens them, a trace of the messages the windows get, and
// pictures of the windows saved under $PICTURE_DIR for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "platform/pm/window_system.h"
#include "platform/qt/display.h"
#include "tests/support/message_trace.h"

class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the template as a top-level frame, gives it the focus and shows it,
    // as the programs do, and lets the display catch up.
    pm::Handle openDialog(unsigned templateId);
    // A titled frame with a sizing border and menu, whose client is the Client template.
    pm::Handle openFrameWithMenuAndClient();

    QWidget* widget(pm::Handle window) const { return display->widgetFor(window); }
    template <typename Widget>
    Widget* control(pm::Handle frame, unsigned id) const {
        return qobject_cast<Widget*>(display->widgetFor(pm::childWithId(frame, id)));
    }
    void settle() { display->processEvents(); }
    // Waits until the window is Qt's active window.
    bool activate(pm::Handle frame);
    void savePicture(pm::Handle frame, const std::string& name);

    qtdisplay::Display* display = nullptr;
    MessageTrace trace;
};
