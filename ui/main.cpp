// KAVORIN's entry function. KAVORIN has no command line: main builds the main
// window and runs the event loop, which ends once the program's last window
// has closed. The window object lives until the process ends.
#include "platform/classlib/iapp.h"
#include "ui/main_window.h"

int main(int, char**, char**) {
    new MainWindow(nullptr);
    ICurrentApplication::current().run();
    return 0;
}
