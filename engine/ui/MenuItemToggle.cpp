/*
 * Holds menu items as children, shows the one at selectedIndex_ and hands presses on to it. Adding
 * an item or changing the index ends in layout(), which refreshes size, visibility and positions
 * together.
 */
#include "engine/ui/MenuItemToggle.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback, const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = new MenuItemToggle();
    if (!toggle->initWithCallback(callback)) {
        delete toggle;
        return nullptr;
    }
    toggle->autorelease();
    for (MenuItem* item : items)
        toggle->addSubItem(item);
    // With no items, index 0 is out of range and this does nothing; getSelectedItem() then returns
    // null.
    toggle->setSelectedIndex(0);
    return toggle;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    // Refusing duplicates gives each item exactly one step in the cycle.
    if (!item || items_.contains(item)) return;
    items_.pushBack(item);
    addChild(item);
    item->setEnabled(enabled_);
    layout();
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return selectedIndex_ < items_.size() ? items_.at(selectedIndex_) : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= items_.size()) return;
    // Must run before the index moves, while getSelectedItem() still finds the outgoing item;
    // otherwise that item would miss its unselected() call.
    if (MenuItem* old = getSelectedItem()) old->unselected();
    selectedIndex_ = index;
    layout();
}

// Every sub-item is a child; only the selected one shows, centred on the toggle, whose size it sets.
void MenuItemToggle::layout() {
    MenuItem* shown = getSelectedItem();
    if (shown) {
        const Rect box = shown->rect();
        setContentSize(box.size);
    }
    for (MenuItem* item : items_) {
        item->setVisible(item == shown);
        item->setPosition(Vec2(contentSize_.width / 2, contentSize_.height / 2));
    }
}

void MenuItemToggle::activate() {
    if (!enabled_) return;
    // The callback may drop the last other reference to this toggle; this one keeps it alive until
    // the call returns.
    RefPtr<MenuItemToggle> self(this);
    // With three items, index 2 advances to (2 + 1) % 3 = 0. The empty check also prevents a
    // modulo by zero.
    if (!items_.empty()) setSelectedIndex((selectedIndex_ + 1) % static_cast<unsigned>(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : items_)
        item->setEnabled(enabled);
}

} // namespace engine
