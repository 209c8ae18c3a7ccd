#pragma once
// The build ring an empty build spot opens: the four tower lines at the corners of a ring, each a priced
// icon that needs two taps (select and preview, then build). Building puts the line's first level on the
// spot, takes its price from the gold and closes the ring.
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"

class BaseBuildIcon;
class BaseTower;
class Circle;

namespace murn {
class Terrain;
}

class TowerPanleLayer : public engine::Sprite {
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

    // Plays the menu sound and grows the ring; the icons come when it has grown.
    void inAnimation();
    void addIcons();
    // First tap on an icon: preview of the line with its range and information bar.
    void addTempTower(int type);
    // Second tap: builds the line's first level. Returns whether a tower was built.
    bool addTower(int type);

    BaseBuildIcon* getIcon(int type) const;
    engine::Sprite* getRingSprite() const { return ringSprite; }
    Circle* getRangeCircle() const { return rangeCircle; }
    engine::Sprite* getTempTowerSprite() const { return tempTowerSprite; }
    bool getIsBuilt() const { return isBuilt; }

    // The price an icon shows and a line costs now (the star upgrades lower some).
    static int linePrice(int type);

protected:
    TowerPanleLayer() = default;
    void listenOn(BaseBuildIcon* icon);
    bool onIconTouchBegan(BaseBuildIcon* icon, engine::Touch* touch);

    engine::WeakPtr<murn::Terrain> myTerrain;
    BaseBuildIcon* archerIcon = nullptr;
    BaseBuildIcon* artilleryIcon = nullptr;
    BaseBuildIcon* barracksIcon = nullptr;
    BaseBuildIcon* mageIcon = nullptr;
    engine::Sprite* ringSprite = nullptr;
    Circle* rangeCircle = nullptr;
    engine::Sprite* tempTowerSprite = nullptr;
    bool isBuilt = false;
};
