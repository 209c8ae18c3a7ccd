// The earthquake tower: the quake's radius (inclusive, fixed at 220) against the range that starts it, the
// quake's timing on the machine's animation, the lava of every third quake, and the drill sent when nothing
// is in range, which never strikes a monster that died or left the battle in the meantime.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "frame/StarUpgrades.h"
#include "projectiles/Drill.h"
#include "projectiles/Lava.h"
#include "tests/game/towers/SpecialFixture.h"
#include "towers/EarthquakeTower.h"

namespace {

using engine::Vec2;
using tower_testing::SpecialTest;

// Steps the earthquake tower through its 2.5 s ticks and compares hit points, counters,
// vibrations, sounds and gold with what each tick should have caused. A tick with a target in
// range starts a quake whose damage follows 1 s later; a tick without one sends a drill if a
// target can be found elsewhere. Checks therefore wait for the delayed effect, not just for the
// tick. One test creates the drill by itself, without a tower, to control what happens to its
// target between choice and strike.
class EarthquakeTowerTest : public SpecialTest {
protected:
    // Drills are children of the map, not of the spot, since they come up under targets far from
    // the tower.
    std::vector<Drill*> drills() const { return childrenOf<Drill>(map); }
};

TEST_F(EarthquakeTowerTest, QuakesHitTheWholeRadiusOnTheMachinesTimingAndEveryThirdPoursLava) {
    auto* tower = place(EarthquakeTower::create());
    EXPECT_EQ(playCount("sound/earthquake_taunt_ready.wav"), 1);
    EXPECT_FLOAT_EQ(tower->getScope(), 220);
    EXPECT_FLOAT_EQ(tower->getBuildMoney(), 550);
    BaseMonster* near = addMonster(kSpotAt + Vec2(100, 0), 1000);
    BaseMonster* edge = addMonster(kSpotAt + Vec2(0, -220), 1000);
    // Offsets along a single axis keep the distances exact, so 220 and 220.5 fall on either side
    // of the limit without rounding.
    BaseMonster* beyond = addMonster(kSpotAt + Vec2(220.5f, 0), 1000);

    // The first tick at 2.5 s; the damage lands when the machine's way down (1 s) has played.
    stepSeconds(2.55f);
    // The quake is counted at the tick, a second before its damage lands.
    EXPECT_EQ(tower->getShotCount(), 1);
    EXPECT_FLOAT_EQ(near->getCurrHp(), 1000);
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(near->getCurrHp(), 940);
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 940) << "exactly 220 from the spot is inside the quake";
    EXPECT_FLOAT_EQ(beyond->getCurrHp(), 1000);
    EXPECT_TRUE(near->getIsSlowed());
    EXPECT_EQ(device->vibrations.size(), 1u);
    EXPECT_EQ(playCount("sound/dwaarp_attack.wav"), 1);

    // The clock reaches 6.05 s: the tick came at 5.0 s and its damage at 6.0 s. The later steps of
    // 2.5 s keep the same 0.05 s margin after the damage.
    stepSeconds(2.5f); // second quake
    EXPECT_FLOAT_EQ(near->getCurrHp(), 880);
    EXPECT_EQ(device->vibrations.size(), 2u);
    EXPECT_FALSE(tower->getLava()->isVisible());

    stepSeconds(2.5f); // third: lava for 100, no shake, the glow
    // Lava replaces the ordinary 60 instead of adding to it: 880 - 100 = 780.
    EXPECT_FLOAT_EQ(near->getCurrHp(), 780);
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 780);
    // The third quake sets the counter back to 0, so the fourth counts as 1 and does the ordinary
    // 60 again.
    EXPECT_EQ(tower->getShotCount(), 0);
    EXPECT_EQ(device->vibrations.size(), 2u);
    EXPECT_EQ(playCount("sound/dwaarp_lavaSmash.wav"), 1);
    EXPECT_TRUE(tower->getLava()->isVisible());
    EXPECT_TRUE(tower->getGlowSprite()->isVisible());
    ASSERT_NE(tower->getLava()->getSprite(), nullptr);
    EXPECT_GT(tower->getLava()->getSprite()->getOpacity(), 0) << "the pool fades from opaque";

    stepSeconds(2.5f); // fourth: ordinary again
    EXPECT_FLOAT_EQ(near->getCurrHp(), 720);
    EXPECT_EQ(tower->getShotCount(), 1);
    EXPECT_EQ(device->vibrations.size(), 3u);
    EXPECT_FALSE(tower->getLava()->isVisible()) << "hidden again after its fade";
    EXPECT_TRUE(drills().empty());
}

TEST_F(EarthquakeTowerTest, TheRangeUpgradeStartsQuakesThatDoNotReachAsFar) {
    buyUpgrade(0, star_upgrades::kArtillery);
    auto* tower = place(EarthquakeTower::create());
    EXPECT_FLOAT_EQ(tower->getScope(), 250);
    // 230 lies between the quake's fixed radius of 220 and the upgraded range of 250, the one band
    // where a quake starts but can't reach its cause.
    BaseMonster* far = addMonster(kSpotAt + Vec2(230, 0), 1000);
    stepSeconds(3.6f);
    EXPECT_EQ(tower->getShotCount(), 1) << "230 is in range";
    EXPECT_FLOAT_EQ(far->getCurrHp(), 1000) << "but outside the quake";
    // The monster in range also rules out a drill, although the quake did it no harm.
    EXPECT_TRUE(drills().empty());
}

TEST_F(EarthquakeTowerTest, AQuakeKillsByExplosionAndGoesOnWithTheOthers) {
    place(EarthquakeTower::create());
    // 60 hit points are exactly one quake's damage, so the monster must die at 0. It also comes
    // first in the list, so its death happens before the strong one has been dealt with.
    BaseMonster* weak = addMonster(kSpotAt + Vec2(50, 0), 60);
    BaseMonster* strong = addMonster(kSpotAt + Vec2(-50, 0), 1000);
    weak->setMoney(7);
    // Gold is read after the tower is placed, which leaves the reward of 7 as the expected change.
    const int gold = GameManager::getInstance()->getGold();
    stepSeconds(3.6f);
    EXPECT_EQ(weak->getState(), kStateDead);
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold + 7);
    EXPECT_FLOAT_EQ(strong->getCurrHp(), 940);
}

TEST_F(EarthquakeTowerTest, WithNothingInRangeADrillStrikesTheFirstLivingTargetAnywhere) {
    auto* tower = place(EarthquakeTower::create());
    stepSeconds(2.6f);
    EXPECT_TRUE(drills().empty()) << "no monster at all: no drill";
    BaseMonster* hidden = addMonster(Vec2(20, 20), 1000);
    // First in the list but closed to towers, so the drill has to pass over it and take the next
    // one.
    hidden->setAttackByTower(false);
    // About 420 from the spot, well outside the range of 220; the other two are farther still.
    BaseMonster* far = addMonster(Vec2(30, 500), 1000);
    BaseMonster* later = addMonster(Vec2(40, 40), 1000);
    // The tick at 5.0 s sends the drill. It comes up at about 6.44 s and strikes at about 6.94 s,
    // so the check at 7.1 s finds 100 gone.
    stepSeconds(2.5f);
    ASSERT_EQ(drills().size(), 1u);
    EXPECT_EQ(playCount("sound/dwaarp_drillIn.wav"), 1);
    // The machine drills (1.44 s), then the drill comes up under its target and strikes 0.5 s later.
    stepSeconds(1.5f);
    ASSERT_EQ(drills().size(), 1u);
    EXPECT_EQ(drills()[0]->getTargetMonster(), far);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(far->getCurrHp(), 900);
    EXPECT_FLOAT_EQ(hidden->getCurrHp(), 1000);
    EXPECT_FLOAT_EQ(later->getCurrHp(), 1000);
    EXPECT_EQ(tower->getShotCount(), 0) << "drills are not quakes";
    // At 8.1 s the tick at 7.5 s has already sent another drill, so a count of 1 doesn't mean the
    // first one stayed.
    stepSeconds(1.0f);
    EXPECT_EQ(drills().size(), 1u) << "the first has gone; the next tick's drill is on its way";
}

TEST_F(EarthquakeTowerTest, ADrillNeverStrikesAMonsterThatDiedOrLeftMeanwhile) {
    enum class Fate { Dies, LeavesAtTheExit };
    for (Fate fate : {Fate::Dies, Fate::LeavesAtTheExit}) {
        live()->clear();
        // 150 is more than the drill's 100, so a strike on the monster that left would show as 50
        // hit points. A strike passed on to the other monster would show there as 900.
        BaseMonster* target = addMonster(Vec2(300, 300), 150);
        BaseMonster* other = addMonster(Vec2(100, 100), 1000);
        target->setMoney(10);
        Drill* drill = Drill::create();
        // The list has to be set before shoot, which picks the target from it at once.
        drill->setTargets(live());
        map->addChild(drill);
        drill->shoot();
        ASSERT_EQ(drill->getTargetMonster(), target);
        const int gold = GameManager::getInstance()->getGold();
        if (fate == Fate::Dies) {
            Hit kill;
            kill.damage = 1000;
            kill.kind = HitKind::Pure;
            target->takeHit(kill);
        } else {
            // What the exit does to the list: the monster is gone from it with its hit points left.
            live()->remove(target);
        }
        // The reward for the kill is paid here, before the drill strikes, so a further payment
        // would show against this value.
        const int goldAfter = GameManager::getInstance()->getGold();
        EXPECT_EQ(goldAfter, gold + (fate == Fate::Dies ? 10 : 0));
        // 0.6 s goes past the strike, due 0.5 s after shoot.
        stepSeconds(0.6f);
        EXPECT_EQ(GameManager::getInstance()->getGold(), goldAfter) << "nothing paid twice";
        EXPECT_FLOAT_EQ(target->getCurrHp(), fate == Fate::Dies ? 0 : 150);
        EXPECT_FLOAT_EQ(other->getCurrHp(), 1000);
        stepSeconds(1.0f);
        // The drill removes itself even when it had nothing to strike.
        EXPECT_TRUE(drills().empty());
    }
}

TEST_F(EarthquakeTowerTest, GnomishTinkeringShortensThePeriod) {
    // Bought before the tower is created; without it the ticks come every 2.5 s, as in the tests
    // above.
    buyUpgrade(3, star_upgrades::kArtillery);
    EXPECT_FLOAT_EQ(place(EarthquakeTower::create())->getPeriod(), 2.0f);
}

} // namespace
