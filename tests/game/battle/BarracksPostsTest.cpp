// The roads pass by the build spots: on every battle map, of each terrain, a barracks built on any spot and left
// at its default posts fights monsters of the first waves where they walk past, without a rally move.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "battle/WaveFlag.h"
#include "frame/GameManager.h"
#include "tests/game/battle/LevelFilesTest.h"
#include "towers/BaseBarracksTower.h"
#include "towers/Terrain.h"
#include "towers/TowerPanleLayer.h"
#include "units/BaseSoldier.h"

namespace {

using engine::Vec2;

struct Map {
    const char* terrain;
    int level;
};

void PrintTo(const Map& m, std::ostream* os) {
    *os << m.terrain << " level " << m.level;
}

const Map kMaps[] = {
    {"desert", 0},       {"desert", 1},       {"desert", 2},       {"desert", 3},       {"desert", 4},
    {"desert", 5},       {"jungle", 6},       {"jungle", 7},       {"jungle", 8},       {"jungle", 9},
    {"jungle", 10},      {"underground", 11}, {"underground", 12}, {"underground", 13}, {"underground", 14},
    {"underground", 15}, {"underground", 16},
};

// The posts a barracks sends its three soldiers to, in the tower's space.
const Vec2 kDefaultPosts[] = {{40, -30}, {-40, -30}, {0, -40}};

// Game time within which every barracks must have fought, with the first waves called as soon as their flags
// show (a map with many roads sends monsters down its last roads only in its later waves).
constexpr float kLimitSeconds = 400.0f;
constexpr int kWavesCalled = 8;

class BarracksPostsTest : public battle_test::LevelFilesTest, public testing::WithParamInterface<Map> {
protected:
    // A new battle of `level` in campaign mode, its entry over, with gold for one barracks.
    bool startBattle(int level) {
        GameScene* scene = GameScene::playGame(level, 0);
        if (!scene) return false;
        runScene(scene);
        map = scene->getMap();
        stepSeconds(1.0f);
        GameManager::getInstance()->setFunds(100, 1000);
        return map != nullptr;
    }
    murn::Terrain* spot(int tag) const { return dynamic_cast<murn::Terrain*>(map->getChildByTag(tag)); }
    // Builds a barracks through the spot's build ring, as its second tap on the barracks icon does.
    BaseBarracksTower* buildBarracks(murn::Terrain* on) {
        on->showUpdateMenu();
        stepSeconds(0.2f);
        for (engine::Node* child : map->getPanelLayer()->getChildren()) {
            auto* ring = dynamic_cast<TowerPanleLayer*>(child);
            if (ring && ring->getTag() == on->getTag() && ring->addTower(TowerPanleLayer::kBarracksIcon)) break;
        }
        for (engine::Node* child : on->getChildren())
            if (auto* barracks = dynamic_cast<BaseBarracksTower*>(child)) return barracks;
        return nullptr;
    }
    // Calls the next wave early when a flag shows (two taps), so the first waves come within the limit.
    void callShownWave() {
        for (WaveFlag* flag : map->getWaveFlags()) {
            if (!flag->isActive()) continue;
            const Vec2 p = flag->convertToWorldSpace(Vec2(0, 0));
            tap(p.x, p.y);
            tap(p.x, p.y);
            return;
        }
    }

    BaseMap* map = nullptr;
};

TEST_P(BarracksPostsTest, SoldiersAtTheirDefaultPostsEngageMonstersOfTheFirstWaves) {
    const Map& battle = GetParam();
    ASSERT_TRUE(startBattle(battle.level));
    // Every spot on the map (the level-16 map's first spot lies off it and is never tapped).
    std::vector<int> tags;
    for (engine::Node* child : map->getChildren())
        if (dynamic_cast<murn::Terrain*>(child) && child->getPositionX() >= 0) tags.push_back(child->getTag());
    ASSERT_FALSE(tags.empty());

    // One barracks alone in each battle, so no other holds the monsters before they come by it.
    for (int tag : tags) {
        if (tag != tags.front()) {
            ASSERT_TRUE(startBattle(battle.level));
        }
        BaseBarracksTower* barracks = buildBarracks(spot(tag));
        ASSERT_NE(barracks, nullptr) << "spot " << tag;
        float fought = -1;
        for (float now = 0; now < kLimitSeconds && fought < 0; now += 0.25f) {
            stepSeconds(0.25f);
            // Enough lives that the battle goes on whatever passes.
            GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 1000);
            if (map->getCurrentWave() < kWavesCalled) callShownWave();
            for (BaseSoldier* soldier : barracks->getSoldiers())
                if (soldier->getState() == kSoldierFighting && soldier->getNearestMonster()) fought = now;
        }
        EXPECT_GE(fought, 0) << "the barracks on spot " << tag << " fought nothing in " << kLimitSeconds << " s";
        // Nobody moved the soldiers: they keep the posts they were sent to (a replacement takes the same).
        ASSERT_EQ(barracks->getSoldiers().size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(barracks->getSoldiers().at(i)->getLocation(), kDefaultPosts[i]) << "spot " << tag;
        std::printf("level %d spot %d: first fight at %.2f s\n", battle.level, tag, fought);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, BarracksPostsTest, testing::ValuesIn(kMaps),
                         [](const testing::TestParamInfo<Map>& info) {
                             return std::string(info.param.terrain) + "Level" + std::to_string(info.param.level);
                         });

} // namespace
