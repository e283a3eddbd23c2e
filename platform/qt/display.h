// The display: puts the window-system model's windows on a real screen as Qt
// widgets and turns what the user does into model input. Only the executables'
// start-up and the display's own tests use this header.
#pragma once

#include <string>

#include "platform/pm/window_system.h"

class QWidget;

namespace qtdisplay {

// True when a display can be reached: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool displayAvailable();

class Display {
  public:
    // Creates the QApplication when none exists, on the platform chosen from
    // the environment (see platform_choice.h), gives the model the real font
    // metrics, frame metrics and screen size (the desktop's size follows the
    // primary screen from then on), mirrors every model window from now
    // on, and installs the Qt event loop as the model's event loop (it ends when
    // the model posts WM_QUIT). One display per process; later calls return it
    // and give the model the metrics again (a test that resets the model
    // between cases calls it again after each reset). When no window-system
    // platform starts (its display cannot be reached), it says so on one line
    // of standard error, naming that display, and ends the process with status 1.
    static Display& install(int& argc, char** argv);

    QWidget* widgetFor(pm::Handle window) const;  // nullptr when not mirrored
    // Lets Qt and the model handle what is pending (posted messages, due ticks, paint).
    void processEvents();
    // Saves a picture of a top-level window as PNG; false on failure.
    bool savePicture(pm::Handle frame, const std::string& path) const;

  private:
    Display() = default;
};

}  // namespace qtdisplay
