#pragma once
// One upgrade of the upgrade tree: a sprite without a picture of its own whose children draw it, the
// selection ring (also the touch area), the upgrade's picture and the bought mark.
#include <string>

#include "engine/scene/Sprite.h"

enum IconsStatus { ICON_LOCKED = 0, ICON_AVAILABLE = 1, ICON_BOUGHT = 2 };

class Icons : public engine::Sprite {
public:
    static Icons* createNewIcons(const std::string& onFrame, const std::string& offFrame, const std::string& name,
                                 const std::string& text, int price, IconsStatus status, int row, int column);
    virtual bool initNewIcons(const std::string& onFrame, const std::string& offFrame, const std::string& name,
                              const std::string& text, int price, IconsStatus status, int row, int column);

    void showIcon(IconsStatus status);
    IconsStatus getIconState() const { return iconState; }
    void iconIsSelect(bool selected);

    int getStarPrice() const { return starPrice; }
    int getRow() const { return row; }
    int getColumn() const { return column; }
    const std::string& getUpgradeName() const { return upgradeName; }
    const std::string& getUpgradeText() const { return upgradeText; }
    engine::Sprite* getPicture() const { return picture; }
    engine::Sprite* getSelectRing() const { return selectRing; }
    engine::Sprite* getBoughtMark() const { return boughtMark; }

protected:
    Icons() = default;

private:
    int starPrice = 0;
    // Children of this icon.
    engine::Sprite* picture = nullptr;
    engine::Sprite* selectRing = nullptr;
    std::string upgradeName;
    std::string upgradeText;
    int row = 0;
    int column = 0;
    IconsStatus iconState = ICON_LOCKED;
    engine::Sprite* boughtMark = nullptr;
    std::string onFrame;
    std::string offFrame;
};
