// Metrics, dialog units, frame insets and the clock of the window-system model.
#include <chrono>

#include "platform/pm/model_state.h"

namespace pm {
namespace {

// The real clock: steady milliseconds for the timers, the system's calendar time.
class RealClock final : public Clock {
  public:
    // The steady clock does not jump when the system's time is set, so due times computed from it
    // stay comparable.
    std::uint64_t milliseconds() override {
        auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
    }
    std::time_t calendarTime() override { return std::time(nullptr); }
};

Clock& realClock() {
    static Clock* const instance = new RealClock;  // never destroyed: usable until the process ends
    return *instance;
}

// The widths are not added up: with several border flags set, the sizing border wins over the
// dialog border, and that over the thin one.
int borderWidth(std::uint32_t frameFlags, const FrameMetrics& metrics) {
    if (frameFlags & (FCF_SIZEBORDER | FS_SIZEBORDER)) return metrics.sizingBorder;
    if (frameFlags & FCF_DLGBORDER) return metrics.dialogBorder;
    if (frameFlags & FCF_BORDER) return metrics.thinBorder;
    return 0;
}

}  // namespace

void setFontMetrics(const FontMetrics& metrics) { detail::model().fontMetrics = metrics; }
FontMetrics fontMetrics() { return detail::model().fontMetrics; }
void setFrameMetrics(const FrameMetrics& metrics) { detail::model().frameMetrics = metrics; }
FrameMetrics frameMetrics() { return detail::model().frameMetrics; }

void setDesktopSize(Size size) {
    detail::model().desktopSize = size;
    detail::notifyChanged(DesktopHandle, Change::Geometry);
}
Size desktopSize() { return detail::model().desktopSize; }

// Multiplying first keeps the fraction until the end: 3 units at a character width of 6 give 18 /
// 4 = 4, while 3 / 4 first would give 0.
int dialogUnitsToPixelsX(int units) { return units * detail::model().fontMetrics.averageCharWidth / 4; }
int dialogUnitsToPixelsY(int units) { return units * detail::model().fontMetrics.charHeight / 8; }

Insets frameInsets(std::uint32_t frameFlags) {
    const FrameMetrics& metrics = detail::model().frameMetrics;
    int border = borderWidth(frameFlags, metrics);
    Insets insets{border, border, border, border};
    if (frameFlags & FCF_TITLEBAR) insets.top += metrics.titleBarHeight;
    if (frameFlags & FCF_MENU) insets.top += metrics.menuBarHeight;
    return insets;
}

// The inverse of the client layout. The origin is the lower-left corner, so y moves by the bottom
// inset and the top inset only adds height: with insets of 4 and a top of 24, a client at 10,10 of
// 100 x 50 needs a frame at 6,6 of 108 x 78.
Rect frameRectFor(std::uint32_t frameFlags, Rect client) {
    Insets insets = frameInsets(frameFlags);
    return Rect{client.x - insets.left, client.y - insets.bottom, client.width + insets.left + insets.right,
                client.height + insets.top + insets.bottom};
}

// The model keeps the pointer without owning it, so the clock must outlive its use here; nullptr
// brings back the real clock. Queue observers are told because timers may be due sooner or later
// by the new clock.
void setClock(Clock* clock) {
    detail::model().clock = clock;
    detail::notifyQueueChanged();
}

Clock& clock() {
    Clock* installed = detail::model().clock;
    return installed != nullptr ? *installed : realClock();
}

}  // namespace pm
