// Looking up a program's dialog and menu templates by resource id.
#include "platform/pm/resources.h"

#include "platform/pm/constants.h"

#include <algorithm>

namespace pm {

// With duplicate ids the first template wins. The pointer leads into the table's vector and holds
// only as long as that vector is not changed.
const DialogTemplate* ResourceTable::findDialog(unsigned id) const {
    auto found = std::find_if(dialogs.begin(), dialogs.end(),
                              [id](const DialogTemplate& dialog) { return dialog.id == id; });
    return found == dialogs.end() ? nullptr : &*found;
}

const MenuTemplate* ResourceTable::findMenu(unsigned id) const {
    auto found =
        std::find_if(menus.begin(), menus.end(), [id](const MenuTemplate& menu) { return menu.id == id; });
    return found == menus.end() ? nullptr : &*found;
}

MenuItemTemplate menuItem(unsigned id, std::string text, std::uint16_t attributes) {
    return MenuItemTemplate{id, std::move(text), MIS_TEXT, attributes, {}};
}

// MIS_SUBMENU is set even when there are no items, so that an empty pull-down is still taken for a
// pull-down and not for an item that can be chosen.
MenuItemTemplate pullDown(unsigned id, std::string text, std::vector<MenuItemTemplate> items,
                          std::uint16_t attributes) {
    return MenuItemTemplate{id, std::move(text), static_cast<std::uint16_t>(MIS_TEXT | MIS_SUBMENU), attributes,
                            std::move(items)};
}

}  // namespace pm
