/*
 * Keeps the pictures and the stored counts of six items in step, holding no count or open flag of
 * its own. Each icon carries its storage key as its node name, so reading and writing a count go
 * from index to icon to key, and the open state is likewise the button's node name. The button,
 * panel and icons are held weakly: once one is gone, the steps that need it are skipped, and the
 * count of a lost icon reads as 0.
 */
#include "hud/Backpack.h"

#include <algorithm>
#include <new>
#include <string>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/StoredCounts.h"
#include "hud/SpellButton.h"

namespace {
constexpr const char* kClosedFrame = "power_portrait_backpack_0001.png";
constexpr const char* kOpenFrame = "power_portrait_backpack_0002.png";
constexpr const char* kLabelFont = "SohoGothicProMedium.ttf";
constexpr float kLabelSize = 20;
} // namespace

Backpack* Backpack::create(engine::Sprite* button, engine::Sprite* panel) {
    return engine::autoreleased(new (std::nothrow) Backpack(), &Backpack::initWith, button, panel);
}

bool Backpack::initWith(engine::Sprite* buttonSprite, engine::Sprite* panelSprite) {
    // Both sprites are stored before addIcons runs, because it puts the icons on the panel; with
    // either one missing nothing is built.
    if (!Node::init() || !buttonSprite || !panelSprite) return false;
    button = buttonSprite;
    panel = panelSprite;
    addIcons();
    return true;
}

void Backpack::addIcons() {
    for (int i = 0; i < kItemCount; ++i) {
        const std::string countKey = GameManager::getInstance()->keys().shop(i);
        const int count = StoredCounts::read(countKey, 0, StoredCounts::kMaxItems);
        // Frame numbers start at 1 and indices at 0: index 0 with a count of 2 picks
        // backPack_icons_0001.png, with a count of 0 backPack_icons_off_0001.png.
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(
            engine::formatString(count >= 1 ? "backPack_icons_000%d.png" : "backPack_icons_off_000%d.png", i + 1));
        icon->setAnchorPoint(engine::Vec2(1, 0));
        // Items run from right to left, 85 points apart: index 0 has its right edge at 540, index
        // 5 at 540 - 425 = 115.
        icon->setPosition(engine::Vec2(540.0f - 85.0f * static_cast<float>(i), -20));
        icon->setName(countKey);
        panel->addChild(icon, 0, i);
        const engine::Size iconSize = icon->getContentSize();
        engine::Label* countLabel =
            engine::Label::createWithTTF(engine::formatString("%d", count), kLabelFont, kLabelSize, engine::Size(0, 0),
                                         engine::TextHAlignment::Left, engine::TextVAlignment::Top);
        countLabel->setPosition(engine::Vec2(iconSize.width / 4 * 3, iconSize.height / 4));
        icon->addChild(countLabel, 0, kItemCountTag);
        items[i] = icon;
    }
}

bool Backpack::isOpen() const {
    const engine::Sprite* shown = button.get();
    return shown && shown->getName() == SpellButton::kArmedName;
}

void Backpack::open() {
    if (engine::Sprite* shown = button.get()) {
        shown->setSpriteFrame(kOpenFrame);
        shown->setName(SpellButton::kArmedName);
    }
    if (engine::Sprite* shown = panel.get()) shown->setVisible(true);
}

void Backpack::close() {
    if (engine::Sprite* shown = button.get()) {
        shown->setSpriteFrame(kClosedFrame);
        shown->setName(SpellButton::kIdleName);
    }
    if (engine::Sprite* shown = panel.get()) shown->setVisible(false);
}

int Backpack::itemCount(int index) const {
    const engine::Sprite* icon = getItem(index);
    return icon ? StoredCounts::read(icon->getName(), 0, StoredCounts::kMaxItems) : 0;
}

void Backpack::storeItemCount(int index, int count) {
    engine::Sprite* icon = getItem(index);
    if (!icon) return;
    // The clamped value goes to both the store and the label, so -1 is saved and shown as 0.
    count = std::clamp(count, 0, StoredCounts::kMaxItems);
    engine::UserDefault::getInstance()->setIntegerForKey(icon->getName(), count);
    if (auto* label = dynamic_cast<engine::Label*>(icon->getChildByTag(kItemCountTag)))
        label->setString(engine::formatString("%d", count));
    // Index 2 gives backPack_icons_off_0003.png, the same frame addIcons picks for an empty item.
    if (count == 0) icon->setSpriteFrame(engine::formatString("backPack_icons_off_00%02d.png", index + 1));
}

bool Backpack::isThrownItem(int index) {
    return index == kSphereBomb || index == kIceBomb;
}
