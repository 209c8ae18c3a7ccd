// Every upgrade and specialisation of the four lines, carried out on its panel: the panel's upgrade sound
// comes first and the new level's call (the barracks specialisations have none) after it, and the next
// tower stands at its height on the spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "tests/game/towers/SpecialFixture.h"
#include "towers/BaseBarracksTower.h"
#include "towers/BaseBuildIcon.h"
#include "towers/TowerCatalogue.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"

namespace {

using engine::Vec2;

class UpgradeStepTest : public tower_testing::SpecialTest {
protected:
    void SetUp() override {
        SpecialTest::SetUp();
        GameManager::getInstance()->currentLevel = 4; // every step unlocked
    }
    // A built tower of `type` on the spot; barracks levels above the first are upgraded in place.
    BaseTower* build(TowerType type) {
        const bool barracks = type == kBarracksLvl2 || type == kBarracksLvl3;
        BaseTower* tower = place(tower_catalogue::create(barracks ? kBarracksLvl1 : type));
        stepSeconds(1.5f);
        for (int level = kBarracksLvl1; barracks && level < type; ++level)
            tower->updateTower();
        return tower;
    }
    // The upgrade icon of the open panel: 0 the single upgrade, 1 and 2 the two specialisations.
    BaseBuildIcon* iconOf(engine::Node* panel, int choice) {
        if (auto* upgrade = dynamic_cast<UpdatePanleLayer*>(panel))
            return choice == 0 ? upgrade->getUpdateIcon() : nullptr;
        auto* special = dynamic_cast<UpdatePanleLayer2*>(panel);
        if (!special || choice == 0) return nullptr;
        return choice == 1 ? special->getUpdateIcon1() : special->getUpdateIcon2();
    }
};

TEST_F(UpgradeStepTest, TheUpgradeSoundComesBeforeTheNewLevelsCallAndTheTowerStandsAtItsHeight) {
    struct Case {
        TowerType from;
        int choice;
        TowerType to;
        float height;
    };
    const Case cases[] = {
        {kArcherLvl1, 0, kArcherLvl2, 20},       {kArcherLvl2, 0, kArcherLvl3, 20},
        {kArcherLvl3, 1, kCossbowHunter, 20},    {kArcherLvl3, 2, kTotem, 20},
        {kMageLvl1, 0, kMageLvl2, 20},           {kMageLvl2, 0, kMageLvl3, 20},
        {kMageLvl3, 1, kNecromancer, 20},        {kMageLvl3, 2, kArchMage, 20},
        {kArtilleryLvl1, 0, kArtilleryLvl2, 20}, {kArtilleryLvl2, 0, kArtilleryLvl3, 20},
        {kArtilleryLvl3, 1, kEarthquake, 20},    {kArtilleryLvl3, 2, kMechs, 30},
        {kBarracksLvl1, 0, kBarracksLvl2, 20},   {kBarracksLvl2, 0, kBarracksLvl3, 20},
        {kBarracksLvl3, 1, kAssassin, 20},       {kBarracksLvl3, 2, kTemplar, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tower_catalogue::infoName(c.to));
        GameManager::getInstance()->setFunds(5000, 20);
        BaseTower* tower = build(c.from);
        ASSERT_NE(tower, nullptr);
        BaseBuildIcon* icon = iconOf(openPanel(), c.choice);
        ASSERT_NE(icon, nullptr);
        tapIcon(icon);
        audio->clearRecords();
        tapIcon(icon);
        BaseTower* next = towerOn(spot);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getTowerType(), c.to);
        EXPECT_EQ(next->getPosition(), Vec2(0, c.height));
        const std::vector<std::string> played = audio->effectFiles();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front(), "sound/Sound_TowerUpgrade.wav") << "before the new level's call";
        EXPECT_EQ(audio->playCount("sound/Sound_TowerUpgrade.wav"), 1);
        stepSeconds(0.2f);
        next->removeTower();
        stepSeconds(1.0f);
    }
}

} // namespace
