#include "hud/InfoBarLayout.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace info_bar {

engine::Sprite* addIcon(engine::Node* strip, const char* frame, engine::Vec2 position) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    icon->setPosition(position);
    strip->addChild(icon, 0);
    return icon;
}

engine::Label* addLabel(engine::Node* strip, float size, engine::Vec2 position) {
    engine::Label* label = engine::Label::createWithTTF("", kFont, size);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(position);
    strip->addChild(label, 0);
    return label;
}

engine::Sprite* addPortrait(engine::Sprite* portraitFrame, const std::string& frame) {
    engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(frame);
    const engine::Size size = portraitFrame->getContentSize();
    portrait->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    portraitFrame->addChild(portrait, 0);
    return portrait;
}

} // namespace info_bar
