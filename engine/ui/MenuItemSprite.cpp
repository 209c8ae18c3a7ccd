/*
 * Keeps up to three picture nodes as children of one menu item and shows at most one of them. Each
 * setter swaps its picture through replaceImage, and every change of picture, press or enabled
 * state ends in updateLook, which works out visibility afresh from the current state.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Autorelease.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback) {
    MenuItemSprite* item = new MenuItemSprite();
    return autoreleaseIfInit(item, item->initWithImages(normal, selected, disabled, callback));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot.get() == image) return;
    Node* old = slot.get();
    // Assigned before the check below, so `old` is compared with what the slots hold now; checked
    // first, it would still be found in its own slot and never be removed.
    slot = image;
    // A picture shared by two looks stays a child while either slot holds it.
    if (old && old != normal_.get() && old != selected_.get() && old != disabled_.get()) removeChild(old, true);
    if (image && image->getParent() != this) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    fitToNormalImage();
    updateLook();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
    updateLook();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
    updateLook();
}

void MenuItemSprite::fitToNormalImage() {
    if (!normal_) return;
    const Size& size = normal_->getContentSize();
    // A 100 x 40 picture at scale 0.5 gives an item of 50 x 20.
    setContentSize(Size(size.width * normal_->getScaleX(), size.height * normal_->getScaleY()));
}

Rect MenuItemSprite::rect() {
    // The picture's scale may have changed after the item was made.
    fitToNormalImage();
    return getBoundingBox();
}

void MenuItemSprite::updateLook() {
    Node* shown = normal_.get();
    // A disabled item without a disabled picture falls back to the normal one, even while it is
    // selected.
    if (!enabled_ && disabled_)
        shown = disabled_.get();
    else if (enabled_ && selected_ && isSelected())
        shown = selected_.get();
    // Compares nodes, not slots, so a picture held by two slots gets the same answer both times.
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateLook();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateLook();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateLook();
}

} // namespace engine
