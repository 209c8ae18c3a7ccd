/*
 * Builds an upgrade's icon from three child sprites and keeps its picture and mark in step with
 * its state. initNewIcons stores both frame names, because showIcon needs them again at every
 * later change. Selection is handled apart from the state, so a ring can surround a locked icon as
 * well as a bought one.
 */
#include "frontend/Icons.h"

#include <new>

#include "engine/base/Autorelease.h"

Icons* Icons::createNewIcons(const std::string& onFrame, const std::string& offFrame, const std::string& name,
                             const std::string& text, int price, IconsStatus status, int row, int column) {
    return engine::autoreleased(new (std::nothrow) Icons(), &Icons::initNewIcons, onFrame, offFrame, name, text, price,
                                status, row, column);
}

bool Icons::initNewIcons(const std::string& on, const std::string& off, const std::string& name,
                         const std::string& text, int price, IconsStatus status, int atRow, int atColumn) {
    if (!Sprite::init()) return false;
    onFrame = on;
    offFrame = off;
    // Locked upgrades use the off frame; available and bought ones share the on frame.
    picture = engine::Sprite::createWithSpriteFrameName(status == ICON_LOCKED ? offFrame : onFrame);
    picture->setName("picture");
    boughtMark = engine::Sprite::createWithSpriteFrameName("upgrades_icons_0032.png");
    boughtMark->setName("boughtMark");
    selectRing = engine::Sprite::createWithSpriteFrameName("upgrades_icons_0031.png");
    selectRing->setName("selectRing");
    // Ring and picture have the same depth, so adding the ring first keeps it behind the picture.
    addChild(selectRing, 0);
    addChild(picture, 0);
    addChild(boughtMark, 1);
    selectRing->setVisible(false);
    boughtMark->setVisible(false);
    upgradeName = name;
    upgradeText = text;
    iconState = status;
    starPrice = price;
    row = atRow;
    column = atColumn;
    return true;
}

// Every case sets picture and mark together, so going back from bought to locked also removes the
// mark.
void Icons::showIcon(IconsStatus status) {
    switch (status) {
    case ICON_LOCKED:
        picture->setSpriteFrame(offFrame);
        boughtMark->setVisible(false);
        break;
    case ICON_AVAILABLE:
        picture->setSpriteFrame(onFrame);
        boughtMark->setVisible(false);
        break;
    case ICON_BOUGHT:
        picture->setSpriteFrame(onFrame);
        boughtMark->setVisible(true);
        break;
    }
    iconState = status;
}

void Icons::iconIsSelect(bool selected) {
    selectRing->setVisible(selected);
}
