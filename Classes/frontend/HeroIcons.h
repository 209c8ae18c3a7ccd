/*
 * Holds what the hero room shows and charges for one hero, together with how far that hero has
 * been won. HeroScene makes a card through createNewHeroIcons, reports progress through showIcon
 * and reads it back with getIconState to decide which button to offer. Texts, ratings and price
 * are only read from outside, so after creation just the state and the selection change.
 */
#pragma once
// One hero card of the hero room: a sprite without a picture of its own, drawn by the hero's icon, the
// in-use badge and the selection sign (also the touch area).
#include <array>
#include <string>

#include "engine/scene/Sprite.h"

// HeroScene offers the price for HERO_LOCKED and the select button for HERO_BOUGHT and
// HERO_IN_USE.
enum HeroIconsStatus { HERO_LOCKED = 0, HERO_BOUGHT = 1, HERO_IN_USE_2 = 2, HERO_IN_USE = 3 };

class HeroIcons : public engine::Sprite {
public:
    static HeroIcons* createNewHeroIcons(const std::string& iconFrame, const std::string& displayName,
                                         const std::string& biography, int price, HeroIconsStatus status, int heroIndex,
                                         const std::string& cardFrame, int rating1, int rating2, int rating3,
                                         int rating4, const std::string& skillName, const std::string& skillText);
    virtual bool initNewHeroIcons(const std::string& iconFrame, const std::string& displayName,
                                  const std::string& biography, int price, HeroIconsStatus status, int heroIndex,
                                  const std::string& cardFrame, int rating1, int rating2, int rating3, int rating4,
                                  const std::string& skillName, const std::string& skillText);

    void showIcon(int status);
    int getIconState() const { return iconState; }
    // Selection follows the last card tapped and is separate from the state: a locked hero can be
    // selected too.
    void iconIsSelect(bool selected);

    int getPrice() const { return price; }
    int getHeroIndex() const { return heroIndex; }
    const std::string& getDisplayName() const { return displayName; }
    const std::string& getBiography() const { return biography; }
    const std::string& getSkillName() const { return skillName; }
    const std::string& getSkillText() const { return skillText; }
    const std::string& getCardFrame() const { return cardFrame; }
    const std::array<int, 4>& getRatings() const { return ratings; }
    engine::Sprite* getIconSprite() const { return iconSprite; }
    engine::Sprite* getSelectSign() const { return selectSign; }
    engine::Sprite* getBadge() const { return badge; }

protected:
    HeroIcons() = default;

private:
    int price = 0;
    // Children of this card.
    engine::Sprite* iconSprite = nullptr;
    std::string cardFrame;
    engine::Sprite* selectSign = nullptr;
    // HeroScene also stores this name as the hero in use and compares it on the next entry.
    std::string displayName;
    std::string biography;
    std::string skillName;
    std::string skillText;
    // Picks the key under which HeroScene stores the purchase.
    int heroIndex = 0;
    std::array<int, 4> ratings = {};
    int iconState = HERO_LOCKED;
    engine::Sprite* badge = nullptr;
    std::string iconFrame;
};
