#pragma once
// The panel of a level-1 or level-2 barracks: upgrade in place (or its lock) above the tower, sell below, and
// the rally flag that moves the soldiers' rally point with one tap.
#include "towers/TowerRingPanel.h"

class RallyFlagIcon;
class SellIcon;

class UpdatePanleLayerWithFlag : public TowerRingPanel {
public:
    static constexpr int kUpgradeTag = 1;
    static constexpr int kSellTag = 2;
    static constexpr int kRallyTag = 3;
    static constexpr int kUpgradeIconPicture = 5;

    static UpdatePanleLayerWithFlag* create();
    bool init() override;

    void addIcons() override;
    // The information bar of the next barracks level.
    void showTowerInfo();

    void setCanUpdate(bool value) { canUpdate = value; }
    bool getCanUpdate() const { return canUpdate; }
    BaseBuildIcon* getUpdateIcon() const { return updateIcon; }
    SellIcon* getSellIcon() const { return sellIcon; }
    RallyFlagIcon* getRallyIcon() const { return rallyIcon; }
    engine::Sprite* getLockSprite() const { return lockSprite; }

protected:
    UpdatePanleLayerWithFlag() = default;
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;

    BaseBuildIcon* updateIcon = nullptr;
    SellIcon* sellIcon = nullptr;
    RallyFlagIcon* rallyIcon = nullptr;
    bool canUpdate = true;
    engine::Sprite* lockSprite = nullptr;
};
