// Menus: IMenuBar puts a menu of the program's resources on a frame, and
// ISubmenu stands for one pull-down of it, as the menu handler passes it to
// its about-to-show hook.
#pragma once

#include "platform/classlib/ibase.h"
#include "platform/classlib/iresource.h"

class IFrameWindow;

class IMenuBar : public IBase {
  public:
    // Loads the menu with the frame as owner, replacing the menu the frame had.
    // Throws IInvalidParameter for a null frame and IResourceExhausted when the
    // resources lack the menu.
    IMenuBar(const IResourceId& menuId, IFrameWindow* frame);
    virtual ~IMenuBar() = default;
};

class ISubmenu : public IBase {
  public:
    explicit ISubmenu(unsigned long pullDownId);
    virtual ~ISubmenu() = default;
    unsigned long id() const;  // the pull-down's window id, as WM_INITMENU carries it

  private:
    unsigned long pullDownId;
};
