/*
 * Turns touches into item presses, following one finger at a time. A touch that lands on an item
 * sets touchId_ and pressed_ together, and events of touches with another id are then ignored.
 * endPress clears both again on release, on cancel and when the menu leaves the scene.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return createWithItems({});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    return autoreleaseIfInit(menu, menu->initWithItems(items));
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    for (MenuItem* item : items)
        addChild(item);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // The callbacks hold a plain this; a RefPtr to the menu would form a cycle through listener_.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    return true;
}

void Menu::onEnter() {
    // Registered on entry, so a menu removed and added again (cleanup drops listeners) still works.
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    Node::onEnter();
}

void Menu::onExit() {
    // Without this a touch cut off by the exit would leave touchId_ set, and onTouchBegan would
    // refuse every touch after the menu is added again.
    endPress();
    Node::onExit();
}

// Sorts first, then walks backwards so that the topmost item wins. Hidden or disabled items and
// other children are passed over, so an item beneath them can still be hit.
MenuItem* Menu::itemForTouch(const Touch* touch) {
    const Vec2 local = convertTouchToNodeSpace(touch);
    sortAllChildren();
    const auto& kids = getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!enabled_ || touchId_ >= 0 || !isShownWithAncestors()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    touchId_ = touch->getId();
    pressed_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch->getId() != touchId_ || !pressed_) return;
    // Sliding under an overlapping item also counts as leaving. The isSelected checks make the
    // look change once per crossing, not on every move.
    const bool over = itemForTouch(touch) == pressed_.get();
    if (over && !pressed_->isSelected())
        pressed_->selected();
    else if (!over && pressed_->isSelected())
        pressed_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch->getId() != touchId_) return;
    RefPtr<Menu> self(this);
    RefPtr<MenuItem> item = pressed_;
    const bool over = item && itemForTouch(touch) == item.get();
    // Ends the press before the callback runs, so the callback finds the menu ready for a new
    // touch; the local item keeps the reference dropped here.
    endPress();
    if (over) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch->getId() == touchId_) endPress();
}

void Menu::endPress() {
    // The item is already unselected if the finger slid off it, so unselected is not called twice.
    if (pressed_ && pressed_->isSelected()) pressed_->unselected();
    pressed_.reset();
    touchId_ = -1;
}

} // namespace engine
