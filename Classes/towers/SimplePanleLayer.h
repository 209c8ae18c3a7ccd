#pragma once
// The panel of a specialised tower without soldiers: it only sells, and shows the tower's range while open.
#include "towers/TowerRingPanel.h"

class SellIcon;

class SimplePanleLayer : public TowerRingPanel {
public:
    static constexpr int kSellTag = 2;

    static SimplePanleLayer* create();
    bool init() override;
    void addIcons() override;

    SellIcon* getSellIcon() const { return sellIcon; }

protected:
    SimplePanleLayer() = default;
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;

    SellIcon* sellIcon = nullptr;
};
