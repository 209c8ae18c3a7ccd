#pragma once
// The panel of a level-3 tower: a choice of two specialisations (each locked while the map does not allow it
// yet) above the tower, sell below.
#include "towers/TowerRingPanel.h"

class SellIcon;

class UpdatePanleLayer2 : public TowerRingPanel {
public:
    static constexpr int kFirstTag = 1;
    static constexpr int kSecondTag = 2;
    static constexpr int kSellTag = 3;
    static constexpr float kNextRangeExtra = 40;

    // Icon pictures and prices of the two choices; the prices shown and charged are the tower's upgrade
    // price whatever is passed here.
    static UpdatePanleLayer2* createPanle(int firstIcon, int secondIcon, int firstPrice, int secondPrice);
    virtual bool initWithIcons(int firstIcon, int secondIcon, int firstPrice, int secondPrice);

    void addIcons() override;
    void showTowerInfo_1();
    void showTowerInfo_2();

    void setCanUpdate1(bool value) { canUpdate1 = value; }
    void setCanUpdate2(bool value) { canUpdate2 = value; }
    bool getCanUpdate1() const { return canUpdate1; }
    bool getCanUpdate2() const { return canUpdate2; }
    BaseBuildIcon* getUpdateIcon1() const { return updateIcon1; }
    BaseBuildIcon* getUpdateIcon2() const { return updateIcon2; }
    SellIcon* getSellIcon() const { return sellIcon; }
    engine::Sprite* getLockSprite1() const { return lockSprite1; }
    engine::Sprite* getLockSprite2() const { return lockSprite2; }

    // The kind a specialisation (1 or 2) of `type` makes; -1 when there is none.
    static int specialisedType(int type, int choice);

protected:
    UpdatePanleLayer2() = default;
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;
    void showChoice(BaseBuildIcon* icon, bool allowed, engine::Sprite* lock);
    // Shows the sell icon and both choices (or their locks) and listens on them.
    void showChoicesAndSell();
    // Buys the tapped choice or sells the tower, then closes the panel.
    void carryOut(BaseBuildIcon* icon);

    // Set-up hooks: the icons a subclass adds after the sell icon and before the locks (false when they could
    // not be made), and where the lock of the choice at `choiceAt` stands.
    virtual bool addOwnIcons(const engine::Size& ring);
    virtual engine::Vec2 lockPosition(const engine::Vec2& choiceAt) const;

    BaseBuildIcon* updateIcon1 = nullptr;
    BaseBuildIcon* updateIcon2 = nullptr;
    SellIcon* sellIcon = nullptr;
    bool canUpdate1 = true;
    bool canUpdate2 = true;
    engine::Sprite* lockSprite1 = nullptr;
    engine::Sprite* lockSprite2 = nullptr;
};
