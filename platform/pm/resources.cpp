// Looking up a program's dialog and menu templates by resource id.
#include "platform/pm/resources.h"

#include <algorithm>

namespace pm {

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

}  // namespace pm
