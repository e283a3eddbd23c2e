// The model's pure decisions (see decisions.h).
#include "platform/pm/decisions.h"

#include <algorithm>

namespace pm::decisions {

// The class matters as well as the message: WM_CLOSE left unhandled by a control does nothing.
DefaultAction defaultAction(WindowClass windowClass, std::uint32_t messageId) {
    if (windowClass == WindowClass::Frame && messageId == WM_CLOSE) return DefaultAction::DestroyWindow;
    return DefaultAction::Nothing;
}

bool keepsProgramRunning(Handle parent, Handle owner) {
    return parent == DesktopHandle && (owner == NullHandle || owner == DesktopHandle);
}

bool endsProgram(bool destroyedKeptProgramRunning, std::size_t otherWindowsKeepingProgramRunning) {
    return destroyedKeptProgramRunning && otherWindowsKeepingProgramRunning == 0;
}

// Searched from the back, the most recent end. The history may still name hidden or destroyed
// frames, which are skipped: history 1, 2, 3 with 1 and 2 visible gives 2.
Handle nextActiveFrame(const std::vector<Handle>& activationHistory,
                       const std::vector<Handle>& visibleTopLevelFrames) {
    for (auto frame = activationHistory.rbegin(); frame != activationHistory.rend(); ++frame) {
        bool stillCandidate = std::find(visibleTopLevelFrames.begin(), visibleTopLevelFrames.end(), *frame) !=
                              visibleTopLevelFrames.end();
        if (stillCandidate) return *frame;
    }
    return NullHandle;
}

std::uint64_t nextTickDue(std::uint64_t previousDue, std::uint64_t period, std::uint64_t now) {
    std::uint64_t next = previousDue + period;
    // With due time 100 and period 50, a tick taken at 120 is next due at 150, which keeps the
    // rhythm; one taken at 170 is next due at 220.
    return next > now ? next : now + period;
}

std::size_t charactersAccepted(std::size_t textLength, std::size_t limit, std::size_t offered) {
    // The comparison keeps the unsigned subtraction from wrapping when the text is already over
    // its limit: 12 characters under a limit of 10 leave no room.
    std::size_t room = textLength < limit ? limit - textLength : 0;
    return std::min(room, offered);
}

}  // namespace pm::decisions
