// The menu bar of a frame: the model's menu as a QMenuBar, its pull-downs as
// QMenus, its items as QActions with '~' mnemonics, check marks and greyed
// (disabled) entries. It says which item the user chose and which pull-down is
// about to show; the model's state stays the truth, so after a choice the bar
// shows the model's menu again.
#pragma once

#include <QMenuBar>
#include <functional>
#include <map>
#include <vector>

#include "platform/pm/window_system.h"

class QMenu;

namespace qtdisplay {

class MenuBar final : public QMenuBar {
  public:
    using ItemChosen = std::function<void(unsigned itemId)>;
    using PullDownShowing = std::function<void(unsigned pullDownId)>;

    MenuBar(QWidget* parent, ItemChosen chosen, PullDownShowing showing);

    // Shows these items: updates the entries in place when the menu has the
    // same shape as before, and builds it anew otherwise.
    void showItems(const std::vector<pm::MenuItem>& items);
    // Opens the first menu that can be opened, as F10 does.
    void openFirstMenu();

    QAction* actionFor(unsigned itemId) const;  // items and pull-downs; nullptr if none
    QMenu* pullDownFor(unsigned pullDownId) const;

  private:
    void build(const std::vector<pm::MenuItem>& items);
    void addItem(QWidget* container, const pm::MenuItem& item);
    void updateEntries(const std::vector<pm::MenuItem>& items);

    ItemChosen itemChosen;
    PullDownShowing pullDownShowing;
    std::vector<pm::MenuItem> shown;
    std::vector<QMenu*> topMenus;
    std::map<unsigned, QAction*> actions;
    std::map<unsigned, QMenu*> pullDowns;
};

}  // namespace qtdisplay
