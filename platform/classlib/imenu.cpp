// Menus: putting a menu of the resources on a frame, and the pull-down that
// the menu handler passes to its hook.
#include "platform/classlib/imenu.h"

#include <string>

#include "platform/classlib/iexcept.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/window_registry.h"

IMenuBar::IMenuBar(const IResourceId& menuId, IFrameWindow* frame) {
    std::string menu = "menu " + std::to_string(menuId.id());
    if (frame == nullptr) throw IInvalidParameter((menu + ": the frame window is null").c_str());
    unsigned id = static_cast<unsigned>(menuId.id());
    if (id != menuId.id() || pm::programResources().findMenu(id) == nullptr) {
        throw IResourceExhausted((menu + " not found").c_str());
    }
    pm::loadMenu(classlib::toHandle(frame->handle()), id);
}

ISubmenu::ISubmenu(unsigned long id) : pullDownId(id) {}

unsigned long ISubmenu::id() const { return pullDownId; }
