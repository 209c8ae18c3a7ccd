#pragma once
// A battlefield for tower tests: the generated art loaded, a recording audio backend, a fake battle host in a
// running scene with build spots on it, and monsters that stand still where a test puts them.
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "monsters/BaseMonster.h"
#include "tests/game/monsters/FakeMonsterHost.h"
#include "tests/game/monsters/StandingMonster.h"
#include "tests/game/support/GameTest.h"
#include "towers/BaseTower.h"
#include "towers/Terrain.h"
#include "towers/TowerHost.h"
#include "units/HeroHost.h"
#include "units/SoldierHost.h"

namespace tower_testing {

using monster_testing::StandingMonster;

// The battle as the spots, towers, panels, soldiers, heroes and monsters on it see it: the panels go on the
// host itself, above the spots, the information bars it is asked for are recorded, and soldiers standing on
// it take its points for map points.
class FakeTowerHost : public monster_testing::FakeMonsterHost, public TowerHost, public SoldierHost, public HeroHost {
public:
    static constexpr int kPanelZ = 99;
    static FakeTowerHost* create();

    engine::Node* getPanelLayer() const override { return const_cast<FakeTowerHost*>(this); }
    bool addPanel(engine::Node* panel) override;
    void showTowerInfo(int towerType) override { shownInfo.push_back(towerType); }
    void removeTowerInfo() override { ++removedInfo; }
    MonsterList* liveMonsters() const override { return FakeMonsterHost::liveMonsters(); }
    void addMageTower(BaseTower* tower) override { mageTowers.pushBack(tower); }
    void removeMageTower(BaseTower* tower) override { mageTowers.eraseObject(tower); }
    int mageTowerCount() const override { return static_cast<int>(mageTowers.size()); }
    engine::Vec2 soldierPointToMap(engine::Vec2 local) const override { return local; }
    engine::Vec2 mapPointToSoldier(engine::Vec2 mapPoint) const override { return mapPoint; }
    void heroSelected() override { ++heroSelections; }

    std::vector<int> shownInfo;
    int removedInfo = 0;
    int heroSelections = 0;
    engine::RefVector<BaseTower> mageTowers;
};

class TowerTest : public testing_support::GameTest {
protected:
    void SetUp() override;

    // A style-1 spot on the map with `tag`, at `at` in map coordinates.
    murn::Terrain* addSpot(int tag, engine::Vec2 at);
    MonsterList* live() const { return map->liveMonsters(); }
    // A monster standing at `at`, on the map and in the live list.
    StandingMonster* addMonster(engine::Vec2 at, float hp = 100, float armour = 0);
    // Taps the map point `at` (the map sits at the scene's origin).
    void tapAt(engine::Vec2 at) { tap(at.x, at.y); }
    // Puts `tower` on `spot` as the ring or an upgrade would, and hides the spot's picture.
    template <typename T> T* placeOn(murn::Terrain* spot, T* tower) {
        tower->standOn(spot);
        spot->getTerrainImage()->setVisible(false);
        return tower;
    }
    // Opens a spot's ring and waits until its icons are there.
    void openRing(murn::Terrain* spot);
    // The spot's build ring on the map, or null.
    engine::Node* ringOf(const murn::Terrain* spot) const;
    // The panel of the tower on `spot`, or null.
    engine::Node* panelOf(const murn::Terrain* spot) const;
    // The tower standing on `spot`, or null.
    BaseTower* towerOn(const murn::Terrain* spot) const;
    // Children of `node` of dynamic type T.
    template <typename T> std::vector<T*> childrenOf(const engine::Node* node) const {
        std::vector<T*> out;
        for (engine::Node* child : node->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
        return out;
    }
    // Sets the star upgrade (row, column) of slot 1 as bought.
    void buyUpgrade(int row, int column);
    int playCount(const std::string& file) const { return audio->playCount(file); }

    FakeTowerHost* map = nullptr;
};

} // namespace tower_testing
