// Runs the model's message queue and timers from the Qt event loop. A change
// of the queue schedules one pump (coalesced) for the next pass of the loop;
// one QTimer waits for the model's next timer tick, measured on the model's
// clock. The pump is also the model's event loop: run() is QApplication's
// exec(), and it ends when the model has posted WM_QUIT.
#pragma once

#include <QObject>
#include <QTimer>

#include "platform/pm/window_system.h"

namespace qtdisplay {

class ModelPump final : public pm::EventLoop {
  public:
    ModelPump();

    void schedule();
    // Dispatches what waits, sets the tick timer to the next due tick and ends
    // a running loop once WM_QUIT has been posted.
    void pumpNow();

    void run() override;

  private:
    void armTickTimer();

    QObject context;
    QTimer tickTimer;
    bool scheduled = false;
    bool pumping = false;
    bool loopRunning = false;
};

}  // namespace qtdisplay
