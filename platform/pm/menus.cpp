// Menus: a frame's menu bar made from a menu template, and the choice of an
// item, which only an enabled item on an enabled path can be.
#include "platform/pm/model_state.h"

namespace pm {

using detail::findWindow;
using detail::Window;

namespace {

MenuItem menuItemFrom(const MenuItemTemplate& itemTemplate) {
    MenuItem item;
    item.id = itemTemplate.id;
    item.text = itemTemplate.text;
    item.checked = (itemTemplate.attributes & MIA_CHECKED) != 0;
    item.disabled = (itemTemplate.attributes & MIA_DISABLED) != 0;
    item.isPullDown = !itemTemplate.items.empty() || (itemTemplate.style & MIS_SUBMENU) != 0;
    for (const MenuItemTemplate& child : itemTemplate.items) item.items.push_back(menuItemFrom(child));
    return item;
}

// The items from the menu bar down to the item with that id; empty when the
// menu has no such item.
bool findPath(const std::vector<MenuItem>& menu, unsigned id, std::vector<const MenuItem*>& path) {
    for (const MenuItem& item : menu) {
        path.push_back(&item);
        if (item.id == id || findPath(item.items, id, path)) return true;
        path.pop_back();
    }
    return false;
}

bool pathEnabled(const std::vector<const MenuItem*>& path) {
    for (const MenuItem* item : path) {
        if (item->disabled) return false;
    }
    return !path.empty();
}

Window* findFrame(Handle frame) {
    Window* window = findWindow(frame);
    return window != nullptr && window->windowClass == WindowClass::Frame ? window : nullptr;
}

}  // namespace

bool loadMenu(Handle frame, unsigned menuId) {
    Window* window = findFrame(frame);
    const MenuTemplate* menuTemplate = programResources().findMenu(menuId);
    if (window == nullptr || menuTemplate == nullptr) return false;
    std::vector<MenuItem> menu;
    for (const MenuItemTemplate& item : menuTemplate->items) menu.push_back(menuItemFrom(item));
    window->menu = std::move(menu);
    detail::notifyChanged(frame, Change::Menu);
    return true;
}

std::vector<MenuItem> menuOf(Handle frame) {
    Window* window = findFrame(frame);
    return window != nullptr ? window->menu : std::vector<MenuItem>{};
}

const MenuItem* findMenuItem(const std::vector<MenuItem>& menu, unsigned id) {
    std::vector<const MenuItem*> path;
    return findPath(menu, id, path) ? path.back() : nullptr;
}

bool chooseMenuItem(Handle frame, unsigned itemId) {
    Window* window = findFrame(frame);
    if (window == nullptr) return false;
    std::vector<const MenuItem*> path;
    if (!findPath(window->menu, itemId, path) || !pathEnabled(path) || path.back()->isPullDown) return false;
    postMessage(frame, WM_COMMAND, itemId & 0xFFFFu, CMDSRC_MENU);
    return true;
}

void initMenu(Handle frame, unsigned pullDownId) {
    Window* window = findFrame(frame);
    if (window == nullptr) return;
    std::vector<const MenuItem*> path;
    // Only a pull-down that the user can open announces itself.
    if (!findPath(window->menu, pullDownId, path) || !pathEnabled(path) || !path.back()->isPullDown) return;
    sendMessage(frame, WM_INITMENU, pullDownId & 0xFFFFu);
}

}  // namespace pm
