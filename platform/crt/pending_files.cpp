// Removal of pending temporary files on termination signals (see pending_files.h).
#include "platform/crt/pending_files.h"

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

struct PendingFile {
    char path[PATH_MAX];
    volatile std::sig_atomic_t pending;
};

PendingFile pendingFiles[SlotCount];

// Async-signal-safe: reads the fixed table and calls unlink only. The
// handler was installed with SA_RESETHAND, so the signal's own action is
// back; raised again, it stays blocked until the handler returns and then
// ends the program as it would have without the handler.
void removePendingFiles(int signal) {
    int savedErrno = errno;
    for (PendingFile& file : pendingFiles) {
        if (file.pending != 0) unlink(file.path);
    }
    raise(signal);
    errno = savedErrno;
}

void installHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int signal : TerminationSignals) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0) continue;
        bool defaultAction = (previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_DFL;
        if (!defaultAction) continue;
        struct sigaction removal {};
        removal.sa_handler = removePendingFiles;
        sigfillset(&removal.sa_mask);
        removal.sa_flags = SA_RESETHAND;
        sigaction(signal, &removal, nullptr);
    }
}

}  // namespace

int rememberPendingFile(const char* path) {
    if (std::strlen(path) >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    installHandlers();
    for (int slot = 0; slot < SlotCount; ++slot) {
        PendingFile& file = pendingFiles[slot];
        if (file.pending != 0) continue;
        std::strcpy(file.path, path);
        // The handler must never see the flag before the whole path.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        file.pending = 1;
        return slot;
    }
    errno = EMFILE;
    return -1;
}

void forgetPendingFile(int slot) {
    if (slot >= 0 && slot < SlotCount) pendingFiles[slot].pending = 0;
}

}  // namespace crt
