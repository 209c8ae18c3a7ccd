#pragma once
// The build ring an empty build spot opens: the four tower lines at the corners of a ring, each a priced
// icon that needs two taps (select and preview, then build). Building puts the line's first level on the
// spot, takes its price from the gold and closes the ring.
#include "engine/base/WeakPtr.h"
#include "towers/TowerRingPanel.h"

namespace murn {
class Terrain;
}

class TowerPanleLayer : public TowerRingPanel {
public:
    // The icon numbers of the four lines.
    static constexpr int kArcherIcon = 1;
    static constexpr int kBarracksIcon = 2;
    static constexpr int kMageIcon = 3;
    static constexpr int kArtilleryIcon = 4;

    static TowerPanleLayer* create();
    bool init() override;

    virtual murn::Terrain* getMyTerrain() const;
    virtual void setMyTerrain(murn::Terrain* spot);

    void addIcons() override;
    // First tap on an icon: preview of the line with its range and information bar.
    void addTempTower(int type);
    // Second tap: builds the line's first level. Returns whether a tower was built.
    bool addTower(int type);

    BaseBuildIcon* getIcon(int type) const;
    engine::Sprite* getTempTowerSprite() const { return tempTowerSprite; }
    bool getIsBuilt() const { return isDone; }

    // The price an icon shows and a line costs now (the star upgrades lower some).
    static int linePrice(int type);

protected:
    TowerPanleLayer() = default;
    // The ring acts on its spot, not on a tower.
    bool canTap() const override { return true; }
    void onFirstTap(BaseBuildIcon* icon) override;
    void onSecondTap(BaseBuildIcon* icon) override;

    engine::WeakPtr<murn::Terrain> myTerrain;
    engine::Sprite* tempTowerSprite = nullptr;
};
