/*
 * Keeps one hero's texts, price, ratings and status next to the three child sprites that show them
 * on screen: the icon, a badge and a selection sign. Creation stores everything and sets the first
 * look; after that showIcon changes the look by status, and iconIsSelect switches the sign
 * independently of it.
 */
#include "frontend/HeroIcons.h"

#include <new>

#include "engine/base/Autorelease.h"

HeroIcons* HeroIcons::createNewHeroIcons(const std::string& iconFrame, const std::string& displayName,
                                         const std::string& biography, int price, HeroIconsStatus status, int heroIndex,
                                         const std::string& cardFrame, int rating1, int rating2, int rating3,
                                         int rating4, const std::string& skillName, const std::string& skillText) {
    return engine::autoreleased(new (std::nothrow) HeroIcons(), &HeroIcons::initNewHeroIcons, iconFrame, displayName,
                                biography, price, status, heroIndex, cardFrame, rating1, rating2, rating3, rating4,
                                skillName, skillText);
}

bool HeroIcons::initNewHeroIcons(const std::string& icon, const std::string& name, const std::string& bio, int cost,
                                 HeroIconsStatus status, int index, const std::string& card, int rating1, int rating2,
                                 int rating3, int rating4, const std::string& skill, const std::string& text) {
    // Sets up this node without a picture of its own; what is seen comes from the children added
    // below.
    if (!Sprite::init()) return false;
    iconFrame = icon;
    displayName = name;
    biography = bio;
    price = cost;
    iconState = status;
    heroIndex = index;
    cardFrame = card;
    ratings = {rating1, rating2, rating3, rating4};
    skillName = skill;
    skillText = text;
    iconSprite = engine::Sprite::createWithSpriteFrameName(iconFrame);
    iconSprite->setName("iconSprite");
    // The colour multiplies the picture, so 80 of 255 leaves about a third of its brightness.
    if (status == HERO_LOCKED) iconSprite->setColor(engine::Color3B(80, 80, 80));
    selectSign = engine::Sprite::createWithSpriteFrameName("select_sign.png");
    selectSign->setName("selectSign");
    selectSign->setVisible(false);
    badge = engine::Sprite::createWithSpriteFrameName("upgrades_icons_0032.png");
    badge->setName("badge");
    // Hidden whatever the status given, so a hero already in use shows the badge only after a call
    // of showIcon.
    badge->setVisible(false);
    addChild(selectSign, 2);
    addChild(iconSprite, 0);
    addChild(badge, 1);
    return true;
}

// Only HERO_BOUGHT sets a colour; the other cases keep the one the icon has, such as the grey a
// locked icon got at creation. A status outside the list changes neither badge nor colour, but is
// still stored.
void HeroIcons::showIcon(int status) {
    iconSprite->setSpriteFrame(iconFrame);
    switch (status) {
    case HERO_LOCKED:
        badge->setVisible(false);
        break;
    case HERO_BOUGHT:
        iconSprite->setColor(engine::Color3B(255, 255, 255));
        badge->setVisible(false);
        break;
    case HERO_IN_USE_2:
    case HERO_IN_USE:
        badge->setVisible(true);
        break;
    default:
        break;
    }
    iconState = status;
}

// Affects this icon alone, so moving the mark to another hero also takes a call with false on the
// old one.
void HeroIcons::iconIsSelect(bool selected) {
    selectSign->setVisible(selected);
}
