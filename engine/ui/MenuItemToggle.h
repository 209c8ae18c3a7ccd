#pragma once
// A menu item that cycles through sub-items (its looks). Activating it first advances the selected
// index, then runs the callback, which may set the final index itself.
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, const std::vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const RefVector<MenuItem>& getSubItems() const { return items_; }
    // Shows sub-item `index`; out of range is ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;

private:
    RefVector<MenuItem> items_;
    unsigned selectedIndex_ = 0;
    void layout();
};

} // namespace engine
