// The menu bar of a frame (see menu_bar.h).
#include "platform/qt/menu_bar.h"

#include <QMenu>

#include "platform/qt/presentation.h"

namespace qtdisplay {
namespace {

// Keeps a Qt menu bar in step with a list of model menu items. showItems compares the new list
// with the one shown last: the same ids, kinds and nesting in the same order let updateEntries
// refresh labels and states in place, while a difference makes build start again through the
// recursive addItem. The two maps, filled by addItem and keyed by id, are how updateEntries finds
// its entries, so an update needs an earlier build of the same shape. Choices and opening
// pull-downs leave as ids through the two callbacks.
bool sameShape(const std::vector<pm::MenuItem>& left, const std::vector<pm::MenuItem>& right) {
    if (left.size() != right.size()) return false;
    for (std::size_t index = 0; index < left.size(); ++index) {
        const pm::MenuItem& one = left[index];
        const pm::MenuItem& other = right[index];
        if (one.id != other.id || one.isPullDown != other.isPullDown || !sameShape(one.items, other.items)) {
            return false;
        }
    }
    return true;
}

QString itemLabel(const pm::MenuItem& item) { return mnemonicText(fromCodePage437(item.text)); }

// An unchecked entry is not checkable either, so it shows no empty box. Checkable is set before
// checked because Qt shows a mark only on a checkable action.
void showState(QAction* action, const pm::MenuItem& item) {
    action->setText(itemLabel(item));
    action->setEnabled(!item.disabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
}

}  // namespace

MenuBar::MenuBar(QWidget* parent, ItemChosen chosen, PullDownShowing showing)
    : QMenuBar(parent), itemChosen(std::move(chosen)), pullDownShowing(std::move(showing)) {
    setNativeMenuBar(false);  // the bar stands inside the frame, where the model puts it
}

void MenuBar::showItems(const std::vector<pm::MenuItem>& items) {
    // With no actions there is nothing to update, so the first call builds even when both lists
    // are empty.
    if (sameShape(shown, items) && !actions.empty()) {
        updateEntries(items);
    } else {
        build(items);
    }
    shown = items;
}

void MenuBar::openFirstMenu() {
    // Qualified because the member map actions hides the inherited function of that name.
    for (QAction* action : QMenuBar::actions()) {
        if (action->isEnabled() && action->isVisible()) {
            setActiveAction(action);
            return;
        }
    }
}

QAction* MenuBar::actionFor(unsigned itemId) const {
    auto found = actions.find(itemId);
    return found == actions.end() ? nullptr : found->second;
}

QMenu* MenuBar::pullDownFor(unsigned pullDownId) const {
    auto found = pullDowns.find(pullDownId);
    return found == pullDowns.end() ? nullptr : found->second;
}

// A menu that may be showing right now is not deleted under Qt's feet.
void MenuBar::build(const std::vector<pm::MenuItem>& items) {
    clear();
    // Nested pull-downs are QObject children of the menu above them and go with it, so topMenus
    // lists just the outermost ones.
    for (QMenu* menu : topMenus) menu->deleteLater();
    topMenus.clear();
    actions.clear();
    pullDowns.clear();
    for (const pm::MenuItem& item : items) addItem(this, item);
}

void MenuBar::addItem(QWidget* container, const pm::MenuItem& item) {
    if (item.isPullDown) {
        auto* menu = new QMenu(itemLabel(item), container);
        unsigned pullDownId = item.id;
        // The id is captured by value: item refers into the caller's list, which may be gone when
        // the menu opens.
        connect(menu, &QMenu::aboutToShow, this, [this, pullDownId] { pullDownShowing(pullDownId); });
        for (const pm::MenuItem& child : item.items) addItem(menu, child);
        menu->menuAction()->setEnabled(!item.disabled);
        container->addAction(menu->menuAction());
        if (container == this) topMenus.push_back(menu);
        actions[item.id] = menu->menuAction();
        pullDowns[item.id] = menu;
        return;
    }
    auto* action = new QAction(container);
    showState(action, item);
    unsigned itemId = item.id;
    connect(action, &QAction::triggered, this, [this, itemId] { itemChosen(itemId); });
    container->addAction(action);
    actions[item.id] = action;
}

void MenuBar::updateEntries(const std::vector<pm::MenuItem>& items) {
    for (const pm::MenuItem& item : items) {
        if (item.isPullDown) {
            // Used without a null check: showItems comes here only when the shape, and so the set
            // of ids, equals the one built.
            QMenu* menu = pullDownFor(item.id);
            menu->setTitle(itemLabel(item));
            menu->menuAction()->setEnabled(!item.disabled);
            updateEntries(item.items);
        } else {
            showState(actionFor(item.id), item);
        }
    }
}

}  // namespace qtdisplay
