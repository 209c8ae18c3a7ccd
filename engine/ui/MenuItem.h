#pragma once
// An item of a Menu: a node with enabled and selected states and a callback run when it is activated
// (the touch that pressed it is released over it).
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create(const MenuCallback& callback = nullptr);

    void setCallback(const MenuCallback& callback) { callback_ = callback; }
    // Runs the callback when enabled.
    virtual void activate();
    // The pressed look, shown while the finger is on the item.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item's area in its parent's (the menu's) space.
    virtual Rect rect() { return getBoundingBox(); }

protected:
    MenuItem();
    bool initWithCallback(const MenuCallback& callback);

    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace engine
