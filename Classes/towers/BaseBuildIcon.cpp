/*
 * An icon assembled from a picture, a price tag with its label and a hidden selection mark, whose
 * look follows the player's gold. initIcon builds the parts and starts the updates; each update
 * compares `money` with the gold and sets `isAble`, colours and pictures together. A value given
 * through setIsAble therefore lasts only until the next update.
 */
#include "towers/BaseBuildIcon.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "frame/GameManager.h"

namespace {
const engine::Color3B kAbleColor(255, 153, 0);
const engine::Color3B kUnableColor(102, 102, 102);
constexpr float kPriceFontSize = 20;
} // namespace

BaseBuildIcon* BaseBuildIcon::createIcon(int type, int price) {
    return engine::autoreleased(new (std::nothrow) BaseBuildIcon(), &BaseBuildIcon::initIcon, type, price);
}

bool BaseBuildIcon::initIcon(int iconType, int price) {
    if (!Sprite::init()) return false;
    isSelected = false;

    // Type 5 gives "main_icons_0005.png" and type 12 gives "main_icons_0012.png".
    icon = engine::Sprite::createWithSpriteFrameName(engine::formatString("main_icons_00%02d.png", iconType));
    addChild(icon);

    const engine::Size iconSize = icon->getContentSize();
    priceTag = engine::Sprite::createWithSpriteFrameName("price_tag.png");
    priceTag->setPosition(engine::Vec2(0, -iconSize.height / 2));
    addChild(priceTag);

    priceLabel = engine::Label::createWithTTF(engine::formatString("%d", price), kPriceFont, kPriceFontSize);
    priceLabel->setColor(kAbleColor);
    const engine::Size tagSize = priceTag->getContentSize();
    // Positions inside a sprite count from its lower left corner, so half the size is the centre;
    // the tag itself hangs on this node, whose origin is the picture's centre.
    priceLabel->setPosition(engine::Vec2(tagSize.width / 2, tagSize.height / 2 - 2));
    priceTag->addChild(priceLabel);

    selectedMark = engine::Sprite::createWithSpriteFrameName("main_icons_0019.png");
    selectedMark->setPosition(engine::Vec2(iconSize.width / 2, iconSize.height / 2));
    selectedMark->setVisible(false);
    icon->addChild(selectedMark);

    // update reads both values, so they are set before it is scheduled. Until its first run the
    // icon is not able.
    money = price;
    type = iconType;
    scheduleUpdate();
    return true;
}

void BaseBuildIcon::setSelected() {
    isSelected = true;
    selectedMark->setVisible(true);
}

void BaseBuildIcon::setNotSelected() {
    isSelected = false;
    selectedMark->setVisible(false);
}

void BaseBuildIcon::setNotEnoughMoney() {
    isAble = false;
    priceLabel->setColor(kUnableColor);
    icon->setSpriteFrame(engine::formatString("main_icons_disabled_00%02d.png", type));
    priceTag->setSpriteFrame("price_tag_disabled.png");
    selectedMark->setSpriteFrame("main_icons_disabled_0019.png");
}

void BaseBuildIcon::setEnoughMoney() {
    isAble = true;
    priceLabel->setColor(kAbleColor);
    selectedMark->setSpriteFrame("main_icons_0019.png");
    icon->setSpriteFrame(engine::formatString("main_icons_00%02d.png", type));
    priceTag->setSpriteFrame("price_tag.png");
}

// Only the number changes here; whether the icon is greyed follows at the next update.
void BaseBuildIcon::setUpdateMoney(int price) {
    setMoney(price);
    priceLabel->setString(engine::formatString("%d", price));
}

void BaseBuildIcon::update(float) {
    // Exactly enough counts as enough: a price of 70 is able with 70 gold and not with 69.
    if (money <= GameManager::getInstance()->getGold())
        setEnoughMoney();
    else
        setNotEnoughMoney();
}

bool BaseBuildIcon::hitsPicture(const engine::Touch* touch) const {
    if (!icon) return false;
    // In this node's space an 80 by 60 picture covers x from -40 to 40 and y from -30 to 30, so
    // the part of the price tag below the picture does not react.
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    const engine::Size size = icon->getContentSize();
    return engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height).containsPoint(p);
}
