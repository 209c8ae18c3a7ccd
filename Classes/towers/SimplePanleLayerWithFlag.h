#pragma once
// The panel of a specialised tower with soldiers or a summoned unit: sell, and the rally flag that moves their
// rally point with one tap. It shows no range.
#include "towers/TowerRingPanel.h"

class RallyFlagIcon;
class SellIcon;

class SimplePanleLayerWithFlag : public TowerRingPanel {
public:
    static constexpr int kSellTag = 2;
    static constexpr int kRallyTag = 3;

    static SimplePanleLayerWithFlag* create();
    bool init() override;
    void addIcons() override;

    SellIcon* getSellIcon() const { return sellIcon; }
    RallyFlagIcon* getRallyIcon() const { return rallyIcon; }

protected:
    SimplePanleLayerWithFlag() = default;
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;

    SellIcon* sellIcon = nullptr;
    RallyFlagIcon* rallyIcon = nullptr;
};
