/*
 * Lays out and fills the strip shared by the information bars. addStrip places the frame, the name
 * and three icon and label pairs on one middle line and returns pointers to the parts that change.
 * A bar then writes its texts through that Strip, whose nodes belong to the background as
 * children.
 */
#include "hud/InfoBarLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace info_bar {

namespace {
constexpr float kMiddleY = 25;
}

Strip addStrip(engine::Node* background, const ValuePlaces& places) {
    Strip strip;
    strip.portraitFrame = addIcon(background, kPortraitFrame, engine::Vec2(20, kMiddleY));
    strip.name = addLabel(background, kNameSize, engine::Vec2(60, kMiddleY));
    for (size_t i = 0; i < places.size(); ++i) {
        addIcon(background, places[i].icon, engine::Vec2(places[i].iconX, kMiddleY));
        // The label index follows the order of `places`, which is how a bar later knows which
        // label holds which value.
        strip.values[i] = addLabel(background, kValueSize, engine::Vec2(places[i].labelX, kMiddleY));
    }
    return strip;
}

engine::Sprite* addIcon(engine::Node* strip, const char* frame, engine::Vec2 position) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    icon->setPosition(position);
    strip->addChild(icon, 0);
    return icon;
}

engine::Label* addLabel(engine::Node* strip, float size, engine::Vec2 position) {
    engine::Label* label = engine::Label::createWithTTF("", kFont, size);
    // Anchoring at the left edge lets text set later grow to the right, away from the icon.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(position);
    strip->addChild(label, 0);
    return label;
}

engine::Sprite* addPortrait(engine::Sprite* portraitFrame, const std::string& frame) {
    engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(frame);
    portrait->setPosition(centreOf(portraitFrame));
    portraitFrame->addChild(portrait, 0);
    return portrait;
}

// For a 60 by 40 node this gives (30, 20), the place a child needs to sit in its middle.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

int shown(float value) {
    // NaN would pass through the clamp, and casting it to int is undefined. Otherwise 12.9 gives
    // 12 and 3e9 gives 1000000000.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -1e9f, 1e9f));
}

std::string hitPointsText(float current, float maximum) {
    return engine::formatString("%d/%d", shown(current), shown(maximum));
}

void showUnitValues(const Strip& strip, float currentHp, float maxHp, float damage, float armour) {
    strip.values[0]->setString(hitPointsText(currentHp, maxHp));
    strip.values[1]->setString(engine::formatString("%d", shown(damage)));
    strip.values[2]->setString(engine::formatString("%d", shown(armour)));
}

} // namespace info_bar
