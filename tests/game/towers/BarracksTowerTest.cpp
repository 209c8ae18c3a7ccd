// The barracks tower: construction, its soldiers on the road, the heal and replacement clock, upgrades in
// place, specialisation, the rally point and the sale, and the panels that open from it.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "tests/game/units/SoldierFixture.h"
#include "towers/BaseBarracksTower.h"
#include "towers/BaseBuildIcon.h"
#include "towers/RallyFlagIcon.h"
#include "towers/SellIcon.h"
#include "towers/SimplePanleLayerWithFlag.h"
#include "towers/Terrain.h"
#include "towers/TowerPanleLayer.h"
#include "towers/UpdatePanleLayer2WithFlag.h"
#include "towers/UpdatePanleLayerWithFlag.h"
#include "units/Assassin.h"
#include "units/BarrackSoldier.h"
#include "units/SoldierStats.h"
#include "units/Templar.h"

namespace {

using engine::Vec2;
using soldier_testing::SoldierTest;

// Taps and panel icons are measured from the spot, soldiers from the tower 20 above it; mixing the
// two shifts a result by 20.
const Vec2 kSpotAt(400, 300);
// The tower stands 20 above its spot; its soldiers' first posts around it.
const Vec2 kTowerAt = kSpotAt + Vec2(0, 20);
// In map coordinates (440, 290), (360, 290) and (400, 280). The order matters: soldier i of the
// tower goes to post i.
const Vec2 kPosts[] = {kTowerAt + Vec2(40, -30), kTowerAt + Vec2(-40, -30), kTowerAt + Vec2(0, -40)};

// The tests follow soldiers by their index in the tower's list. The index stands for a place and
// its post, and stays the same when the soldier in it is replaced, upgraded or specialised.
class BarracksTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        spot = addSpot(4, kSpotAt);
        GameManager::getInstance()->currentLevel = 4; // every step unlocked
    }
    // A barracks on the spot, built, with its soldiers at their posts (about 1.2 s after it was placed).
    BaseBarracksTower* build() {
        // Construction ends at 0.5 s and the walk to the posts fits into the rest. The tower's
        // clock is thus already 0.7 s on when this returns, which the waits in the tests allow
        // for.
        BaseBarracksTower* tower = placeOn(spot, BaseBarracksTower::create());
        stepSeconds(1.2f);
        return tower;
    }
    BaseSoldier* soldier(BaseBarracksTower* tower, size_t i) const { return tower->getSoldiers().at(i); }
    // Taps the tower and waits until the panel has finished opening, as some icons are hidden
    // before that. Gives null if no panel is open or if it is of another kind than P.
    template <typename P> P* openPanel() {
        tapAt(kSpotAt + Vec2(0, 5));
        stepSeconds(0.2f);
        return dynamic_cast<P*>(panelOf(spot));
    }
    void tapNode(engine::Node* icon) { tapAt(kSpotAt + icon->getPosition()); }
    int gold() const { return GameManager::getInstance()->getGold(); }
    // Fells a soldier on the spot, as a last blow would, without its death animation.
    static void fell(BaseSoldier* soldier) {
        // Timers and actions stop first, so nothing already under way can act on the soldier after
        // it is marked dead. The monster is let go as well, or it would stay tied to a dead
        // opponent.
        soldier->unscheduleAllCallbacks();
        soldier->stopAllActions();
        soldier->releaseMonster();
        soldier->setCurrHp(0);
        soldier->setState(kSoldierDead);
    }
    // Gives the size of the list when the unit is not found, also for null. Callers therefore
    // check that the result is below 3 before they use it.
    size_t indexOf(BaseBarracksTower* tower, const engine::Node* unit) const {
        for (size_t i = 0; i < tower->getSoldiers().size(); ++i)
            if (tower->getSoldiers().at(i) == unit) return i;
        return tower->getSoldiers().size();
    }

    murn::Terrain* spot = nullptr;
};

// A purchase takes two taps on the icon, and the price of 100 comes off the 1000 the test starts
// with.
TEST_F(BarracksTest, TheRingsBarracksLineBuildsABarracksForAHundred) {
    openRing(spot);
    auto* ring = dynamic_cast<TowerPanleLayer*>(ringOf(spot));
    ASSERT_NE(ring, nullptr);
    const Vec2 at = kSpotAt + ring->getIcon(TowerPanleLayer::kBarracksIcon)->getPosition();
    tapAt(at);
    tapAt(at);
    EXPECT_NE(dynamic_cast<BaseBarracksTower*>(towerOn(spot)), nullptr);
    EXPECT_EQ(gold(), 900);
}

// No soldier exists until the construction ends at 0.5 s; then all three appear together with a
// single door sound.
TEST_F(BarracksTest, PutsThreeSoldiersOnTheRoadOnceBuilt) {
    BaseBarracksTower* tower = placeOn(spot, BaseBarracksTower::create());
    EXPECT_TRUE(tower->isUnderConstruction());
    EXPECT_EQ(tower->getSoldiers().size(), 0u);
    EXPECT_EQ(tower->getBuildMoney(), 100);
    stepSeconds(0.55f);
    ASSERT_EQ(tower->getSoldiers().size(), 3u);
    EXPECT_EQ(playCount("sound/Barrack_Ready.wav"), 1);
    EXPECT_EQ(playCount("sound/Sound_TowerOpenDoor.wav"), 1);
    // A soldier's own position is relative to the tower, so a short length means it is still at
    // the door. mapPosition, used below, is in map coordinates like the posts.
    EXPECT_LT(soldier(tower, 0)->getPosition().length(), 5.0f) << "they come out of the tower";
    stepSeconds(0.7f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(soldier(tower, i)->mapPosition(), kPosts[i]) << i;
        EXPECT_EQ(soldier(tower, i)->getState(), kSoldierIdle) << i;
    }
}

// The first tick is 10 s after the construction with or without the upgrade; the upgrade shortens
// just the later intervals, from 10 to 7 s. One tick both heals the idle and replaces the dead.
TEST_F(BarracksTest, HealsIdleSoldiersAndReplacesDeadOnesFirstAfterTenSecondsThenOnItsClock) {
    // The plain round has to come first, because the upgrade stays bought for the rest of the
    // test.
    for (bool esprit : {false, true}) {
        if (esprit) buyUpgrade(barracks_upgrades::kEspritDeCorps, barracks_upgrades::kColumn);
        BaseBarracksTower* tower = build();
        // Counted after the build, so the door sound of the first three soldiers is left out.
        const int doors = playCount("sound/Sound_TowerOpenDoor.wav");
        BaseSoldier* wounded = soldier(tower, 0);
        wounded->setCurrHp(10);
        BaseSoldier* first = soldier(tower, 1);
        BaseSoldier* second = soldier(tower, 2);
        fell(first);
        fell(second);
        // Copied now, because the soldier is gone once its replacement has come.
        const Vec2 firstPost = first->getLocation();

        // Built at 0.5 s; the first tick at 10.5 s.
        stepSeconds(9.2f);
        EXPECT_FLOAT_EQ(wounded->getCurrHp(), 10) << esprit;
        stepSeconds(0.2f);
        EXPECT_FLOAT_EQ(wounded->getCurrHp(), 50) << esprit;
        EXPECT_NE(soldier(tower, 1), first);
        EXPECT_NE(soldier(tower, 2), second);
        EXPECT_EQ(playCount("sound/Sound_TowerOpenDoor.wav"), doors + 2) << "a door for each replacement";
        EXPECT_EQ(soldier(tower, 1)->getLocation(), firstPost);
        EXPECT_LT(soldier(tower, 1)->getPosition().length(), 15.0f) << "it comes out of the tower";

        // The next tick comes one interval later.
        BaseSoldier* third = soldier(tower, 1);
        fell(third);
        // From 10.6 s this leads to 20.4 s, or 17.4 s with the upgrade, just short of the ticks at
        // 20.5 and 17.5 s. The 0.4 s after it passes them.
        stepSeconds((esprit ? 7.0f : 10.0f) - 0.2f);
        EXPECT_EQ(soldier(tower, 1), third) << esprit;
        stepSeconds(0.4f);
        EXPECT_NE(soldier(tower, 1), third) << esprit;
        // Frees the spot for the second round.
        tower->sellTower();
        step();
    }
}

// A tick skips a soldier that fights. The tick at 10.5 s finds it fighting and leaves it at 20;
// the one at 20.5 s finds it idle and brings it to its full 50.
TEST_F(BarracksTest, AFightingSoldierIsNotHealedUntilItStandsIdle) {
    BaseBarracksTower* tower = build();
    BaseMonster* monster = addMonster(kPosts[0] + Vec2(20, 0), 10000);
    // Without force the monster takes no hit points, so the 20 set below can change through
    // healing alone.
    monster->setForce(0);
    stepSeconds(1.0f);
    BaseSoldier* fighter = soldier(tower, 0);
    ASSERT_EQ(fighter->getNearestMonster(), monster);
    fighter->setCurrHp(20);
    stepSeconds(9.0f);
    EXPECT_FLOAT_EQ(fighter->getCurrHp(), 20);
    monster->death();
    stepSeconds(10.0f);
    EXPECT_FLOAT_EQ(fighter->getCurrHp(), 50);
}

// The upgrade works on the soldiers themselves: the same objects stay at the same posts with new
// numbers, so pointers to them remain good. Specialising, by contrast, puts new soldiers in their
// places.
TEST_F(BarracksTest, AnUpgradeKeepsTheSoldiersAndTheirPlacesAndHealsTheLiving) {
    BaseBarracksTower* tower = build();
    BaseSoldier* kept[3] = {soldier(tower, 0), soldier(tower, 1), soldier(tower, 2)};
    kept[0]->setCurrHp(7);
    fell(kept[2]);
    ASSERT_TRUE(tower->updateTower());
    EXPECT_EQ(tower->getLevel(), 2);
    EXPECT_EQ(tower->getTowerType(), kBarracksLvl2);
    // The build money grows with each step: 100 for the tower and 100 for the upgrade.
    EXPECT_EQ(tower->getBuildMoney(), 200);
    EXPECT_EQ(tower->getBuildingSprite()->getFrameName(), "tower_barracks_lvl2_layer1_0001.png");
    EXPECT_EQ(playCount("sound/Barrack_Taunt1.wav"), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(soldier(tower, size_t(i)), kept[i]);
        EXPECT_EQ(kept[i]->mapPosition(), kPosts[i]);
    }
    // The living are filled up to the new maximum of 80 at once, without waiting for a tick.
    EXPECT_FLOAT_EQ(kept[0]->getCurrHp(), 80);
    EXPECT_FLOAT_EQ(kept[2]->getCurrHp(), 0) << "the dead stay dead until the clock replaces them";

    stepSeconds(10.0f);
    // The cast gives access to getLevel, which shows that the replacement is made for the tower's
    // present level and not for the one its predecessor started with.
    auto* fresh = dynamic_cast<BarrackSoldier*>(soldier(tower, 2));
    ASSERT_NE(fresh, kept[2]);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getLevel(), 2);
    EXPECT_FLOAT_EQ(fresh->getCurrHp(), 50);
    EXPECT_FLOAT_EQ(fresh->getForce(), 6);

    ASSERT_TRUE(tower->updateTower());
    // A refused upgrade reports false and leaves the level as it was.
    EXPECT_FALSE(tower->updateTower()) << "level 3 is the last one in place";
    EXPECT_EQ(tower->getLevel(), 3);
}

// Two monsters are engaged, then one soldier dies. Specialising must pass on the fight of the
// living soldier and start the dead one's place afresh, without a monster.
TEST_F(BarracksTest, SpecialisationHandsOverOnlyALivingSoldiersFight) {
    BaseBarracksTower* tower = build();
    tower->updateTower();
    tower->updateTower();
    BaseMonster* held = addMonster(kPosts[0] + Vec2(20, 0), 10000);
    BaseMonster* orphan = addMonster(kPosts[1] + Vec2(-20, 0), 10000);
    stepSeconds(1.05f);
    BaseSoldier* fighter = soldier(tower, 0);
    ASSERT_EQ(fighter->getNearestMonster(), held);
    // Which soldier takes on the second monster is not fixed, so it is looked up from the
    // monster's side.
    const size_t fallenAt = indexOf(tower, orphan->getEngagedBy());
    ASSERT_LT(fallenAt, 3u);
    BaseSoldier* fallen = soldier(tower, fallenAt);
    // One hit point left means the monster's next blow kills. The soldier dies the regular way
    // here, not through fell(), so the release of the monster is tested too.
    fallen->setCurrHp(1);
    stepSeconds(1.0f);
    ASSERT_TRUE(fallen->isDead());
    EXPECT_FALSE(orphan->getIsAttacking()) << "its death let the monster go";
    const Vec2 fighterAt = fighter->getPosition();

    ASSERT_TRUE(tower->update1());
    EXPECT_EQ(tower->getLevel(), 4);
    EXPECT_EQ(tower->getTowerType(), kAssassin);
    // 300 for the three levels plus 230 for the specialisation.
    EXPECT_EQ(tower->getBuildMoney(), 300 + 230);
    auto* heir = dynamic_cast<Assassin*>(soldier(tower, 0));
    ASSERT_NE(heir, nullptr);
    EXPECT_EQ(heir->getPosition(), fighterAt);
    // The fight is linked from both sides, and both have to point to the heir. If the monster
    // still named the old soldier, it would hold on to an object that has been replaced.
    EXPECT_EQ(heir->getNearestMonster(), held);
    EXPECT_TRUE(held->isEngagedBy(heir));
    EXPECT_EQ(soldier(tower, fallenAt)->getNearestMonster(), nullptr) << "the dead soldier's monster is not inherited";
    EXPECT_FALSE(soldier(tower, fallenAt)->isDead());
    EXPECT_FALSE(orphan->getIsAttacking());

    // The heir's first blow comes one second later.
    const float hp = held->getCurrHp();
    stepSeconds(0.95f);
    EXPECT_FLOAT_EQ(held->getCurrHp(), hp);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(held->getCurrHp(), hp - 14);
    EXPECT_FALSE(tower->update2()) << "a specialised barracks specialises no further";
}

// Moving the flag ends the fights at once, on both sides, and gives all three places new posts,
// including that of a dead soldier.
TEST_F(BarracksTest, RallyPointMovesEveryoneAndReleasesTheFights) {
    BaseBarracksTower* tower = build();
    BaseMonster* thug = addWalker(kPosts[1] + Vec2(-30, 0));
    stepSeconds(1.1f);
    const size_t fighter = indexOf(tower, thug->getEngagedBy());
    ASSERT_LT(fighter, 3u);
    // Soldier 0 is to be felled next, so it must not be the one in the fight; otherwise its death
    // would free the monster before the flag does.
    ASSERT_NE(fighter, 0u);
    fell(soldier(tower, 0));

    const Vec2 flag = kSpotAt + Vec2(0, -120);
    tower->setRallyPoint(flag);
    EXPECT_EQ(playCount("sound/Barrack_Move.wav"), 1);
    EXPECT_FALSE(thug->getIsAttacking());
    EXPECT_EQ(soldier(tower, fighter)->getNearestMonster(), nullptr);
    // The soldiers stand closer around a flag than around a new tower: 20 to the side instead of
    // 40.
    const Vec2 around[] = {{20, -20}, {-20, -20}, {0, 20}};
    // Posts are kept relative to the tower. With the flag at (400, 180) and the tower at (400,
    // 320), the first is (20, -20) + (0, -140) = (20, -160).
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(soldier(tower, i)->getLocation(), flag + around[i] - kTowerAt) << i;
    stepSeconds(2.0f);
    EXPECT_EQ(soldier(tower, 2)->mapPosition(), flag + around[2]) << "they stand where the flag was put";
    EXPECT_EQ(soldier(tower, 0)->getState(), kSoldierDead) << "the dead are not moved, only their posts";
}

// Sells through the panel, since that pays the refund; sellTower alone would leave the gold
// unchanged.
TEST_F(BarracksTest, SaleRemovesTheSoldiersAndReleasesTheirMonsters) {
    BaseBarracksTower* tower = build();
    tower->updateTower();
    tower->updateTower();
    tower->update2();
    BaseMonster* thug = addWalker(kPosts[0] + Vec2(-20, 0));
    // The maximum goes up first, so that the new hit points are within it. The walker then
    // survives the fight until the sale.
    thug->setMaxHp(10000);
    thug->setCurrHp(10000);
    stepSeconds(2.5f);
    ASSERT_TRUE(thug->getIsAttacking());
    const float x = bodyAt(thug).x;
    // With the gold at 0, what is there after the sale is the refund alone.
    GameManager::getInstance()->setFunds(0, GameManager::getInstance()->getLife());
    auto* panel = openPanel<SimplePanleLayerWithFlag>();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getSellIcon());
    tapNode(panel->getSellIcon());
    // Half of 530, which is 300 for the levels plus 230 for the specialisation.
    EXPECT_EQ(gold(), 265);
    EXPECT_EQ(towerOn(spot), nullptr);
    EXPECT_FALSE(thug->getIsAttacking());
    stepSeconds(0.5f);
    // Being marked free is not enough: the monster must really walk on, more than 10 in half a
    // second.
    EXPECT_GT(bodyAt(thug).x, x + 10);
}

// Gold goes from 1000 to 900 with the upgrade and to 800 with the specialisation. The direct
// updateTower call between them costs nothing, because it is the panel that charges.
TEST_F(BarracksTest, PanelsOfferTheUpgradeOrTheChoiceByLevelAndMapProgress) {
    BaseBarracksTower* tower = build();
    auto* first = openPanel<UpdatePanleLayerWithFlag>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getUpdateIcon()->getPriceLabel()->getString(), "100");
    EXPECT_TRUE(first->getRallyIcon()->isVisible());
    tapNode(first->getUpdateIcon());
    tapNode(first->getUpdateIcon());
    EXPECT_EQ(tower->getLevel(), 2);
    EXPECT_EQ(gold(), 900);
    EXPECT_EQ(panelOf(spot), nullptr);
    tower->updateTower();

    // Has to be lowered before the panel opens. On map 3 the first specialisation is open and the
    // second still locked.
    GameManager::getInstance()->currentLevel = 3;
    auto* choice = openPanel<UpdatePanleLayer2WithFlag>();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->getUpdateIcon1()->isVisible());
    EXPECT_FALSE(choice->getUpdateIcon2()->isVisible());
    EXPECT_TRUE(choice->getLockSprite2()->isVisible());
    EXPECT_EQ(choice->getLockSprite1()->getPosition(), choice->getLockSprite2()->getPosition());
    tapNode(choice->getUpdateIcon1());
    tapNode(choice->getUpdateIcon1());
    EXPECT_EQ(tower->getTowerType(), kAssassin);
    EXPECT_EQ(gold(), 800);
    EXPECT_NE(dynamic_cast<Assassin*>(soldier(tower, 0)), nullptr);
}

// The first tap on an icon shows information and the second one acts. The two kinds of step differ
// in what then happens to the bar: an upgrade removes it, a specialisation leaves it.
TEST_F(BarracksTest, PanelsShowTheNextKindsInformationAndKeepASpecialisationsBar) {
    BaseBarracksTower* tower = build();
    auto* first = openPanel<UpdatePanleLayerWithFlag>();
    ASSERT_NE(first, nullptr);
    map->shownInfo.clear();
    // Even the sell icon brings up the next level's information. One tap does not sell, so the
    // tower is still there for the upgrade below.
    tapNode(first->getSellIcon());
    ASSERT_FALSE(map->shownInfo.empty());
    EXPECT_EQ(map->shownInfo.back(), kBarracksLvl2) << "whichever icon is tapped first";
    const int removed = map->removedInfo;
    tapNode(first->getUpdateIcon());
    tapNode(first->getUpdateIcon());
    EXPECT_GT(map->removedInfo, removed) << "a level upgrade removes the bar";
    tower->updateTower();

    auto* choice = openPanel<UpdatePanleLayer2WithFlag>();
    ASSERT_NE(choice, nullptr);
    tapNode(choice->getUpdateIcon2());
    EXPECT_EQ(map->shownInfo.back(), kTemplar);
    // Counted after the first tap, so the comparison covers just what the specialisation itself
    // does.
    const int before = map->removedInfo;
    tapNode(choice->getUpdateIcon2());
    EXPECT_EQ(tower->getTowerType(), kTemplar);
    EXPECT_EQ(map->removedInfo, before) << "the specialisation's bar stays";
}

// Taps by hand instead of through openPanel, whose wait would let the opening finish. In that time
// the flag is not visible yet but already takes touches, and closes the panel.
TEST_F(BarracksTest, TheLevelThreePanelsRallyFlagAnswersWhileTheRingOpens) {
    BaseBarracksTower* tower = build();
    tower->updateTower();
    tower->updateTower();
    tapAt(kSpotAt + Vec2(0, 5));
    auto* panel = dynamic_cast<UpdatePanleLayer2WithFlag*>(panelOf(spot));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getRallyIcon()->isVisible());
    tapNode(panel->getRallyIcon());
    EXPECT_EQ(panelOf(spot), nullptr);
    EXPECT_FALSE(tower->isMenuShown());
}

// The flag acts when a touch begins on it. Where the finger is lifted makes no difference, and
// unlike the other icons it needs no second tap.
TEST_F(BarracksTest, TheRallyFlagClosesThePanelWithOneTouchThatBeginsOnIt) {
    BaseBarracksTower* tower = build();
    auto* panel = openPanel<UpdatePanleLayerWithFlag>();
    ASSERT_NE(panel, nullptr);
    RallyFlagIcon* flag = panel->getRallyIcon();
    // Kept as a value, so it stays usable when this panel and its flag are gone; the second panel
    // has its flag at the same place.
    const Vec2 centre = kSpotAt + flag->getPosition();
    // Beside it: not claimed; the touch reaches the tower, which closes its panel.
    tapAt(centre + Vec2(flag->getContentSize().width, 0));
    EXPECT_EQ(panelOf(spot), nullptr);

    panel = openPanel<UpdatePanleLayerWithFlag>();
    ASSERT_NE(panel, nullptr);
    touchDown(0, centre.x, centre.y);
    // Lifted far from the flag; the panel must close all the same.
    touchUp(0, centre.x + 300, centre.y + 200);
    EXPECT_EQ(panelOf(spot), nullptr);
    EXPECT_FALSE(tower->isMenuShown());
    // The touch did nothing but close the panel: no upgrade was bought.
    EXPECT_EQ(tower->getLevel(), 1);
}

} // namespace
