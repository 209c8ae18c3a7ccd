/*
 * Builds the sale picture with a hidden mark on it; selecting and deselecting flip the flag and
 * the mark's visibility together.
 */
#include "towers/SellIcon.h"

#include <new>

#include "engine/base/Autorelease.h"

SellIcon* SellIcon::create() {
    return engine::autoreleased(new (std::nothrow) SellIcon(), &SellIcon::init);
}

bool SellIcon::init() {
    if (!Sprite::init()) return false;
    isSelected = false;
    isAble = true;
    icon = engine::Sprite::createWithSpriteFrameName("ico_sell_0001.png");
    addChild(icon);
    selectedMark = engine::Sprite::createWithSpriteFrameName("ico_sell_0002.png");
    // The mark is placed from the picture's lower left corner, so half the size centres it: 80 by
    // 60 gives (40, 30).
    const engine::Size size = icon->getContentSize();
    selectedMark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    selectedMark->setVisible(false);
    icon->addChild(selectedMark);
    return true;
}

void SellIcon::setSelected() {
    isSelected = true;
    selectedMark->setVisible(true);
}

void SellIcon::setNotSelected() {
    isSelected = false;
    selectedMark->setVisible(false);
}
