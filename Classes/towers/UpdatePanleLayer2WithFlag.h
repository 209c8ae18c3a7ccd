#pragma once
// The panel of a level-3 barracks: the choice of the assassin or the templar barracks (each locked while the
// map does not allow it yet), sell, and the rally flag, which answers already while the ring opens.
#include "towers/UpdatePanleLayer2.h"

class RallyFlagIcon;

class UpdatePanleLayer2WithFlag : public UpdatePanleLayer2 {
public:
    static constexpr int kRallyTag = 4;

    // Icon pictures and prices of the two choices; the prices shown and charged are the tower's upgrade
    // price whatever is passed here.
    static UpdatePanleLayer2WithFlag* createPanle(int firstIcon, int secondIcon, int firstPrice, int secondPrice);

    void addIcons() override;

    RallyFlagIcon* getRallyIcon() const { return rallyIcon; }

protected:
    UpdatePanleLayer2WithFlag() = default;
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;
    bool addOwnIcons(const engine::Size& ring) override;
    engine::Vec2 lockPosition(const engine::Vec2& choiceAt) const override;

    RallyFlagIcon* rallyIcon = nullptr;
};
