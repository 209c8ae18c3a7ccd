#pragma once
// The panel of a level-1 or level-2 tower: upgrade to the next level (or its lock, while the map does not
// allow it yet) above the tower, sell below.
#include "towers/TowerRingPanel.h"

class SellIcon;

class UpdatePanleLayer : public TowerRingPanel {
public:
    // Icon tags: the panel's own action codes.
    static constexpr int kUpgradeTag = 1;
    static constexpr int kSellTag = 2;
    static constexpr int kUpgradeIconPicture = 5;
    static constexpr float kNextRangeExtra = 20;

    static UpdatePanleLayer* create();
    bool init() override;

    void addIcons() override;
    // The information bar of the kind the upgrade would make.
    void showTowerInfo();

    void setCanUpdate(bool value) { canUpdate = value; }
    bool getCanUpdate() const { return canUpdate; }
    BaseBuildIcon* getUpdateIcon() const { return updateIcon; }
    SellIcon* getSellIcon() const { return sellIcon; }
    engine::Sprite* getLockSprite() const { return lockSprite; }

    // The kind an upgrade of `type` makes; -1 when this panel has no upgrade for it.
    static int upgradedType(int type);

protected:
    UpdatePanleLayer() = default;
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;
    // Shows the sell icon and the upgrade icon (or its lock) and listens on them.
    void showUpgradeAndSell();

    BaseBuildIcon* updateIcon = nullptr;
    SellIcon* sellIcon = nullptr;
    bool canUpdate = true;
    engine::Sprite* lockSprite = nullptr;
};
