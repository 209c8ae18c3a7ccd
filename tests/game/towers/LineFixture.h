#pragma once
// A spot on the tower test map for the mage, artillery, crossbow and totem towers: their sheets and named
// animations loaded, helpers to put a tower on the spot, to confirm a panel icon with its two taps and to list
// what the tower has fired onto the spot.
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "frame/MyAnimation.h"
#include "tests/game/towers/TowerFixture.h"

namespace tower_testing {

class LineTest : public TowerTest {
protected:
    const engine::Vec2 kSpotAt{400, 300};

    void SetUp() override {
        TowerTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_spritesheet_16_na_2_IPAD2-hd.plist");
        MyAnimation* animations = MyAnimation::getInstance();
        animations->init_MageTower();
        animations->init_ArtilleryTower();
        animations->init_CossbowHunterTower();
        animations->init_TotemTower();
        animations->init_others();
        spot = addSpot(2, kSpotAt);
    }
    template <typename T> T* place(T* tower) { return placeOn(spot, tower); }
    template <typename T> std::vector<T*> shots() const { return childrenOf<T>(spot); }
    // Taps a panel icon (a child of the panel on the spot) once.
    void tapIcon(const engine::Node* icon) { tapAt(kSpotAt + icon->getPosition()); }
    // Both taps: select, then carry out.
    void confirm(const engine::Node* icon) {
        tapIcon(icon);
        tapIcon(icon);
    }
    // Opens the panel of the tower on the spot and waits until its icons are there.
    engine::Node* openPanel() {
        tapAt(kSpotAt + engine::Vec2(0, 5));
        stepSeconds(0.2f);
        return panelOf(spot);
    }

    murn::Terrain* spot = nullptr;
};

} // namespace tower_testing
