// An X server of a test's own: a private Xvfb for tests that need a real X
// display, and the look-up that tells whether an X display number is taken.
#pragma once

#include <sys/types.h>

#include <string>

namespace test_support {

// True when display :number has a socket or a lock file, as a running X
// server (or one that did not clean up) leaves them.
bool xDisplayInUse(int number);

// An X virtual frame buffer of the test's own, on the first free display from
// :90 to :99, ended with the object.
class PrivateXServer {
  public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return name; }  // empty when no server runs
    const std::string& why() const { return problem; }

  private:
    void tryDisplay(const std::string& program, int number);
    void stop();

    pid_t pid = -1;
    std::string name;
    std::string problem;
};

}  // namespace test_support
