// The headless desktop (see headless_desktop.h): a virtual clock for the model
// and a person's actions turned into the calls a display would make.
#include "platform/testing/headless_desktop.h"

#include <algorithm>

namespace headless {
namespace {

// Milliseconds from 0 and a calendar time that can be set; both move only
// when the desktop lets time pass.
class VirtualClock final : public pm::Clock {
  public:
    std::uint64_t milliseconds() override { return now; }
    std::time_t calendarTime() override {
        return calendarAtSetting + static_cast<std::time_t>((now - settingTime) / 1000);
    }

    std::uint64_t now = 0;
    std::time_t calendarAtSetting = 0;
    std::uint64_t settingTime = 0;
};

VirtualClock& virtualClock() {
    static VirtualClock* const instance = new VirtualClock;
    return *instance;
}

// Takes and dispatches every message that waits and every tick due now,
// including any that arrive behind a WM_QUIT.
void dispatchWaitingMessages() {
    pm::Message message;
    while (pm::peekMessage(message)) {
        if (message.id != pm::WM_QUIT) pm::dispatchMessage(message);
    }
}

pm::Handle findDescendant(pm::Handle window, unsigned id) {
    for (pm::Handle child : pm::childrenOf(window)) {
        if (pm::windowId(child) == id) return child;
        if (pm::Handle found = findDescendant(child, id)) return found;
    }
    return pm::NullHandle;
}

std::string withoutMnemonic(const std::string& text) {
    std::string label = text;
    std::erase(label, '~');
    return label;
}

bool findPath(const std::vector<pm::MenuItem>& menu, unsigned id, std::vector<const pm::MenuItem*>& path) {
    for (const pm::MenuItem& item : menu) {
        path.push_back(&item);
        if (item.id == id || findPath(item.items, id, path)) return true;
        path.pop_back();
    }
    return false;
}

// The items from the menu bar down to the item; empty when the menu lacks it.
std::vector<const pm::MenuItem*> pathById(const std::vector<pm::MenuItem>& menu, unsigned id) {
    std::vector<const pm::MenuItem*> path;
    if (!findPath(menu, id, path)) path.clear();
    return path;
}

std::vector<const pm::MenuItem*> pathByLabels(const std::vector<pm::MenuItem>& menu,
                                              const std::vector<std::string>& labels) {
    std::vector<const pm::MenuItem*> path;
    const std::vector<pm::MenuItem>* level = &menu;
    for (const std::string& label : labels) {
        auto found = std::find_if(level->begin(), level->end(), [&label](const pm::MenuItem& item) {
            return withoutMnemonic(item.text) == label;
        });
        if (found == level->end()) return {};
        path.push_back(&*found);
        level = &found->items;
    }
    return path;
}

// Opens the pull-downs on the path as a person would, one after the other; a
// greyed one cannot be opened, and the walk stops there. True when every
// pull-down opened.
bool openPullDowns(pm::Handle frame, const std::vector<const pm::MenuItem*>& pullDowns) {
    for (const pm::MenuItem* pullDown : pullDowns) {
        if (pullDown->disabled) return false;
        pm::initMenu(frame, pullDown->id);
    }
    return true;
}

// Opens the pull-downs above the last item of the path, then chooses it.
bool chooseAlong(pm::Handle frame, std::vector<const pm::MenuItem*> path) {
    if (path.empty()) return false;
    unsigned itemId = path.back()->id;
    path.pop_back();
    return openPullDowns(frame, path) && pm::chooseMenuItem(frame, itemId);
}

}  // namespace

Desktop::Desktop() {
    pm::resetWindowSystem();
    virtualClock() = VirtualClock{};
    pm::setClock(&virtualClock());
}

Desktop::~Desktop() {
    pm::resetWindowSystem();
    pm::setClock(nullptr);
}

void Desktop::setCalendarTime(std::time_t time) {
    virtualClock().calendarAtSetting = time;
    virtualClock().settingTime = virtualClock().now;
}

void Desktop::advance(std::uint64_t milliseconds) {
    VirtualClock& clock = virtualClock();
    std::uint64_t target = clock.now + milliseconds;
    dispatchWaitingMessages();
    for (auto due = pm::nextTimerDue(); due && *due <= target; due = pm::nextTimerDue()) {
        clock.now = std::max(clock.now, *due);
        dispatchWaitingMessages();
    }
    clock.now = target;
    dispatchWaitingMessages();
}

void Desktop::settle() { dispatchWaitingMessages(); }

std::uint64_t Desktop::now() const { return virtualClock().now; }

std::vector<pm::Handle> Desktop::windows() const { return pm::topLevelWindows(); }

pm::Handle Desktop::findWindow(const std::string& title) const {
    for (pm::Handle window : pm::topLevelWindows()) {
        if (pm::windowText(window) == title) return window;
    }
    return pm::NullHandle;
}

pm::Handle Desktop::control(pm::Handle window, unsigned id) const { return findDescendant(window, id); }

std::string Desktop::text(pm::Handle window) const { return pm::windowText(window); }

bool Desktop::isOpen(pm::Handle window) const { return pm::isWindow(window); }

bool Desktop::quitPosted() const { return pm::quitPosted(); }

void Desktop::press(pm::Handle window, unsigned buttonId) {
    pm::Handle button = control(window, buttonId);
    if (button != pm::NullHandle) {
        pm::setFocus(button);  // a click gives the button the focus first
        pm::clickButton(button);
    }
    settle();
}

bool Desktop::chooseMenuItem(pm::Handle frame, unsigned itemId) {
    std::vector<pm::MenuItem> menu = pm::menuOf(frame);  // a copy: a handler may replace the menu
    bool chosen = chooseAlong(frame, pathById(menu, itemId));
    settle();
    return chosen;
}

bool Desktop::chooseMenuItem(pm::Handle frame, const std::vector<std::string>& labels) {
    std::vector<pm::MenuItem> menu = pm::menuOf(frame);
    bool chosen = chooseAlong(frame, pathByLabels(menu, labels));
    settle();
    return chosen;
}

void Desktop::openPullDown(pm::Handle frame, unsigned pullDownId) {
    std::vector<pm::MenuItem> menu = pm::menuOf(frame);
    openPullDowns(frame, pathById(menu, pullDownId));
    settle();
}
std::size_t Desktop::type(pm::Handle control, const std::string& text) {
    pm::setFocus(control);
    std::size_t taken = pm::typeText(control, text);
    settle();
    return taken;
}

void Desktop::setCursor(pm::Handle control, std::size_t position) {
    pm::setCursorPosition(control, position);
    settle();
}

void Desktop::close(pm::Handle frame) {
    pm::userClose(frame);
    settle();
}

void Desktop::activate(pm::Handle frame) {
    pm::setFocus(frame);
    settle();
}

void Desktop::focus(pm::Handle control) {
    pm::setFocus(control);
    settle();
}

}  // namespace headless
