#include "engine/ui/MenuItem.h"

#include "engine/base/Autorelease.h"
#include "engine/base/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create(const MenuCallback& callback) {
    MenuItem* item = new MenuItem();
    return autoreleaseIfInit(item, item->initWithCallback(callback));
}

MenuItem::MenuItem() = default;

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    callback_ = callback;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item (or its whole menu); keep both alive until it returns.
    RefPtr<MenuItem> self(this);
    MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

} // namespace engine
