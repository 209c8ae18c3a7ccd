#pragma once
// The panel of a level-3 barracks: the choice of the assassin or the templar barracks (each locked while the
// map does not allow it yet), sell, and the rally flag, which answers already while the ring opens.
#include "towers/TowerRingPanel.h"

class RallyFlagIcon;
class SellIcon;

class UpdatePanleLayer2WithFlag : public TowerRingPanel {
public:
    static constexpr int kFirstTag = 1;
    static constexpr int kSecondTag = 2;
    static constexpr int kSellTag = 3;
    static constexpr int kRallyTag = 4;

    // Icon pictures and prices of the two choices; the prices shown and charged are the tower's upgrade
    // price whatever is passed here.
    static UpdatePanleLayer2WithFlag* createPanle(int firstIcon, int secondIcon, int firstPrice, int secondPrice);
    virtual bool initWithIcons(int firstIcon, int secondIcon, int firstPrice, int secondPrice);

    void addIcons() override;

    void setCanUpdate1(bool value) { canUpdate1 = value; }
    void setCanUpdate2(bool value) { canUpdate2 = value; }
    bool getCanUpdate1() const { return canUpdate1; }
    bool getCanUpdate2() const { return canUpdate2; }
    BaseBuildIcon* getUpdateIcon1() const { return updateIcon1; }
    BaseBuildIcon* getUpdateIcon2() const { return updateIcon2; }
    SellIcon* getSellIcon() const { return sellIcon; }
    RallyFlagIcon* getRallyIcon() const { return rallyIcon; }
    engine::Sprite* getLockSprite1() const { return lockSprite1; }
    engine::Sprite* getLockSprite2() const { return lockSprite2; }

protected:
    UpdatePanleLayer2WithFlag() = default;
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;
    void showChoice(BaseBuildIcon* icon, bool allowed, engine::Sprite* lock);

    BaseBuildIcon* updateIcon1 = nullptr;
    BaseBuildIcon* updateIcon2 = nullptr;
    SellIcon* sellIcon = nullptr;
    RallyFlagIcon* rallyIcon = nullptr;
    bool canUpdate1 = true;
    bool canUpdate2 = true;
    engine::Sprite* lockSprite1 = nullptr;
    engine::Sprite* lockSprite2 = nullptr;
};
