#pragma once
// The panel of a level-1 or level-2 barracks: upgrade in place (or its lock) above the tower, sell below, and
// the rally flag that moves the soldiers' rally point with one tap.
#include "towers/UpdatePanleLayer.h"

class RallyFlagIcon;

class UpdatePanleLayerWithFlag : public UpdatePanleLayer {
public:
    static constexpr int kRallyTag = 3;

    static UpdatePanleLayerWithFlag* create();
    bool init() override;

    void addIcons() override;

    RallyFlagIcon* getRallyIcon() const { return rallyIcon; }

protected:
    UpdatePanleLayerWithFlag() = default;
    void onFirstTap(BaseBuildIcon* icon) override;

    RallyFlagIcon* rallyIcon = nullptr;
};
