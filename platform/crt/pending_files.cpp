// Removal of pending temporary files on termination signals (see pending_files.h).
#include "platform/crt/pending_files.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace crt {
namespace {

constexpr int SlotCount = 8;
constexpr int TerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A slot's path is written while the slot is Reserved. The handler reads it
// while the file is being made (Creating) or exists (Pending).
enum SlotState : int { Free, Reserved, Creating, Pending };

struct PendingFile {
    char path[PATH_MAX];
    std::atomic<int> state;
};

// The handler may touch only what needs no lock.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

PendingFile pendingFiles[SlotCount];
// Set by the first handler that runs: from then on no file is made and no
// write in place begins.
std::atomic<bool> terminating{false};
// How many threads are inside writeUninterrupted.
std::atomic<int> uninterruptedWrites{0};

// The signal's own action is put back and the signal raised again. Raised
// inside its handler, it stays pending until it is unblocked here; then it
// ends the program as it would have without the handler. The first process of
// a PID namespace is not ended by a signal of its own namespace whose action
// is the default one, so past the unblocking the program ends by itself, with
// the status a shell gives a program ended by that signal.
[[noreturn]] void endBySignal(int signal) {
    struct sigaction ownAction {};
    ownAction.sa_handler = SIG_DFL;
    sigaction(signal, &ownAction, nullptr);
    raise(signal);
    sigset_t own;
    sigemptyset(&own);
    sigaddset(&own, signal);
    pthread_sigmask(SIG_UNBLOCK, &own, nullptr);
    _exit(128 + signal);
}

// Async-signal-safe: atomics, unlink, sigaction, raise, the signal mask and
// _exit only. A thread that makes a file or writes one in place has the
// signals blocked until it is done, so a slot seen Creating or a write seen
// running is another thread's, which ends its step without waiting for this
// one.
void removePendingFiles(int signal) {
    terminating.store(true);
    while (uninterruptedWrites.load() > 0) {
    }
    for (PendingFile& file : pendingFiles) {
        int state = file.state.load();
        while (state == Creating) state = file.state.load();
        if (state == Pending) unlink(file.path);
    }
    endBySignal(signal);
}

// Once, before the first file is made, and only for signals whose action is
// still the default: one that the program was started to ignore stays ignored.
void installHandlers() {
    static const bool installed = [] {
        for (int signal : TerminationSignals) {
            struct sigaction previous {};
            if (sigaction(signal, nullptr, &previous) != 0) continue;
            bool defaultAction = (previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_DFL;
            if (!defaultAction) continue;
            struct sigaction removal {};
            removal.sa_handler = removePendingFiles;
            sigfillset(&removal.sa_mask);
            sigaction(signal, &removal, nullptr);
        }
        return true;
    }();
    static_cast<void>(installed);
}

// The termination signals blocked on this thread for the lifetime of the
// object; the thread's mask as it was afterwards.
class TerminationSignalsBlocked {
  public:
    TerminationSignalsBlocked() {
        sigset_t signals;
        sigemptyset(&signals);
        for (int signal : TerminationSignals) sigaddset(&signals, signal);
        pthread_sigmask(SIG_BLOCK, &signals, &previous);
    }
    ~TerminationSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
    TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

  private:
    sigset_t previous;
};

int reserveSlot() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        int expected = Free;
        if (pendingFiles[slot].state.compare_exchange_strong(expected, Reserved, std::memory_order_acq_rel))
            return slot;
    }
    return -1;
}

// With the signals blocked on this thread. The Creating store and the
// handler's store of terminating are both sequentially consistent: either the
// handler sees the slot Creating and waits for the file, or this thread sees
// terminating and makes none.
int createInSlot(int slot, const char* path, mode_t mode) {
    PendingFile& file = pendingFiles[slot];
    std::strcpy(file.path, path);
    file.state.store(Creating);
    if (terminating.load()) {
        file.state.store(Free, std::memory_order_release);
        errno = EINTR;
        return -1;
    }
    int descriptor = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    int failure = errno;
    file.state.store(descriptor != -1 ? Pending : Free, std::memory_order_release);
    errno = failure;
    return descriptor;
}

}  // namespace

int createPendingFile(const char* path, mode_t mode, int& slot) {
    slot = -1;
    if (std::strlen(path) >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    installHandlers();
    TerminationSignalsBlocked blocked;
    int reserved = reserveSlot();
    if (reserved == -1) {
        errno = EMFILE;
        return -1;
    }
    int descriptor = createInSlot(reserved, path, mode);
    if (descriptor != -1) slot = reserved;
    return descriptor;
}

void forgetPendingFile(int slot) {
    if (slot >= 0 && slot < SlotCount) pendingFiles[slot].state.store(Free, std::memory_order_release);
}

// The count's increment and the handler's store of terminating are both
// sequentially consistent: either the handler sees this write running and
// waits for it, or this thread sees terminating and does not begin.
bool writeUninterrupted(const std::function<bool()>& write) {
    installHandlers();
    TerminationSignalsBlocked blocked;
    uninterruptedWrites.fetch_add(1);
    if (terminating.load()) {
        uninterruptedWrites.fetch_sub(1, std::memory_order_release);
        errno = EINTR;
        return false;
    }
    bool written = write();
    int failure = errno;
    uninterruptedWrites.fetch_sub(1, std::memory_order_release);
    errno = failure;
    return written;
}

}  // namespace crt
