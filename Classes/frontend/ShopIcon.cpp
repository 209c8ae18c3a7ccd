/*
 * Stacks an item's picture and its hidden glow, both chosen by the type number: type 3 uses
 * inaps_Icons_0003.png and inaps_IconsGlow_0003.png. The glow's visibility is itself the selected
 * state, with no separate flag, and ShopScene reads it to find what to buy.
 */
#include "frontend/ShopIcon.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"

ShopIcon* ShopIcon::createIcon(int type) {
    return engine::autoreleased(new (std::nothrow) ShopIcon(), &ShopIcon::initIcon, type);
}

bool ShopIcon::initIcon(int type) {
    if (!Sprite::init()) return false;
    iconType = type;
    picture = engine::Sprite::createWithSpriteFrameName(engine::formatString("inaps_Icons_%04d.png", type));
    picture->setName("picture");
    addChild(picture);
    glow = engine::Sprite::createWithSpriteFrameName(engine::formatString("inaps_IconsGlow_%04d.png", type));
    glow->setName("glow");
    glow->setScale(2.0f);
    addChild(glow);
    glow->setVisible(false);
    return true;
}

void ShopIcon::setGlowing() {
    glow->setVisible(true);
}

void ShopIcon::setNotGlowing() {
    glow->setVisible(false);
}

bool ShopIcon::isGlowing() const {
    return glow->isVisible();
}
