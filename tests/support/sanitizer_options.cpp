// Options for the sanitizer runtimes of the test programs, built in only when
// the tests are built with the sanitizers. The programs keep their window
// objects for the whole run by design, so leak reports would be noise; every
// other finding stops the test at once.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:halt_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
