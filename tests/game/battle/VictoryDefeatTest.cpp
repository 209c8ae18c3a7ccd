// The end of a battle: a win records stars, unlock and gems in the slot and shows the victory panel; the
// lives running out while a wave runs shows the defeat panel and records nothing.
#include <climits>

#include <gtest/gtest.h>

#include "battle/TouchLayer.h"
#include "engine/scene/Label.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/StoredCounts.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

// The store is fetched anew at each call rather than cached, so no test holds a pointer to it from
// one battle to the next.
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
// A missing key reads as 0, the same as a stored zero. Tests that must show nothing was written
// therefore ask `hasKey` instead.
int slotInt(const std::string& key) {
    return store()->getIntegerForKey(key, 0);
}
const SlotKeys& keys() {
    return GameManager::getInstance()->keys();
}

class VictoryDefeatTest : public BattleTest {
protected:
    // Starts a one-monster battle, calls its wave with two taps and waits for the monster.
    void releaseOneMonster(int difficulty) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on and reports further failures after the first.
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}}), difficulty));
        // The first tap only highlights the flags and the second calls the wave. The monster
        // enters about a second after the release, well within the five seconds allowed.
        tapFlag(0);
        tapFlag(0);
        stepUntil([&] { return liveMonsters() == 1; }, 5);
        ASSERT_EQ(liveMonsters(), 1u);
    }
    // Plays a battle to a win with `lives` left.
    void winWith(int difficulty, int lives) {
        releaseOneMonster(difficulty);
        // `setFunds` sets gold and lives together, so the present gold is passed back unchanged.
        // The lives must be in place before `killAll`, since the stars are worked out from them
        // when the win comes.
        GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), lives);
        killAll();
        stepUntil([&] { return findVictory() != nullptr; }, 3);
        ASSERT_NE(findVictory(), nullptr);
    }
};

TEST_F(VictoryDefeatTest, StarsFollowTheLivesInCampaignAndTheModeOtherwise) {
    struct Case {
        int mode, lives, stars;
    };
    // The campaign rows sit on both sides of each limit: 18 lives give 3 stars, 17 and 11 give 2,
    // 10 and 1 give 1. In modes 1 and 2 the lives do not count: 3 lives still give 4 stars, and
    // mode 2 gives 5.
    const Case cases[] = {{0, 18, 3}, {0, 17, 2}, {0, 11, 2}, {0, 10, 1}, {0, 1, 1}, {1, 3, 4}, {2, 20, 5}};
    for (const Case& c : cases) {
        // A win adds only what it gains over the level's old record. Without these deletions the
        // second case, 2 stars after 3, would leave the record at 3 and the check would fail.
        store()->deleteValueForKey(keys().levelStar(kLevel));
        store()->deleteValueForKey(keys().star());
        store()->deleteValueForKey(keys().starLeft());
        winWith(c.mode, c.lives);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " lives " << c.lives);
        EXPECT_EQ(findVictory()->getStars(), c.stars);
        EXPECT_EQ(findVictory()->getLocalZOrder(), PlayerStateMenu::kVictoryZ);
        EXPECT_EQ(slotInt(keys().levelStar(kLevel)), c.stars);
        EXPECT_EQ(slotInt(keys().star()), c.stars);
        EXPECT_EQ(slotInt(keys().starLeft()), c.stars);
    }
}

// Four wins follow the first one on the same slot, each adding only its gain: the record goes 2,
// 3, 4, stays at 4, then reaches 5. The totals move with it and end at 5, not at the sum of all
// stars won.
TEST_F(VictoryDefeatTest, TheRecordOnlyRisesAndTheFirstWinUnlocksTheNextLevel) {
    winWith(0, 12); // 2 stars
    EXPECT_EQ(slotInt(keys().newDown()), kLevel + 1);
    // The 9 marks progress made further on. Were the next win to write the unlock again, this
    // value would be replaced.
    store()->setIntegerForKey(keys().newDown(), 9);
    winWith(0, 20); // 3 stars: +1
    EXPECT_EQ(slotInt(keys().levelStar(kLevel)), 3);
    EXPECT_EQ(slotInt(keys().star()), 3);
    EXPECT_EQ(slotInt(keys().starLeft()), 3);
    EXPECT_EQ(slotInt(keys().newDown()), 9) << "only the first win unlocks";
    winWith(1, 20); // heroic 4: +1
    winWith(0, 20); // campaign after heroic: nothing changes
    EXPECT_EQ(slotInt(keys().levelStar(kLevel)), 4);
    EXPECT_EQ(slotInt(keys().star()), 4);
    winWith(2, 20); // iron after heroic: +1
    EXPECT_EQ(slotInt(keys().levelStar(kLevel)), 5);
    EXPECT_EQ(slotInt(keys().starLeft()), 5);
}

TEST_F(VictoryDefeatTest, GemsArePaidOncePerModeAndAHarderModePaysAfterAnEasierOne) {
    struct Case {
        int mode, takenBefore;
        int gemsAdded, takenAfter;
    };
    // Mode 1 pays 5 gems and leaves the mark at 2; mode 2 pays 10 and leaves it at 3. A mark at or
    // above the mode's own pays nothing, so mode 1 with mark 3 adds 0, while mode 2 with mark 2
    // still adds 10. Mode 0 neither pays nor moves the mark.
    const Case cases[] = {
        {0, 0, 0, 0},  {1, 0, 5, 2}, {2, 0, 10, 3}, {1, 2, 0, 2},
        {2, 2, 10, 3}, {1, 3, 0, 3}, {2, 3, 0, 3},  {1, 1, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " taken before " << c.takenBefore);
        store()->setIntegerForKey(keys().gem(), 7);
        // Only the gem mark is set here; the star record stays from case to case. The fifth case
        // thus pays 10 gems although the third already brought the record to 5 stars, which shows
        // that payment hangs on the mark and not on a better record.
        store()->setIntegerForKey(keys().gemTaken(kLevel), c.takenBefore);
        winWith(c.mode, 20);
        EXPECT_EQ(slotInt(keys().gem()), 7 + c.gemsAdded);
        EXPECT_EQ(slotInt(keys().gemTaken(kLevel)), c.takenAfter);
        EXPECT_EQ(findVictory()->isAwardPaid(), c.gemsAdded > 0);
    }
}

// Whatever integers the file holds, a win adds to counts clamped to their ranges, with saturation: no
// overflow, no fourth star from a record of -1, no gems above the cap.
TEST_F(VictoryDefeatTest, StoredCountsAreClampedAndAddedWithSaturation) {
    constexpr int kStarCap = StoredCounts::kMaxStarTotal, kGemCap = StoredCounts::kMaxGems;
    struct Case {
        int mode, record, total, left, gems;
        int recordAfter, totalAfter, leftAfter, gemsAfter;
    };
    // A record of -1 counts as 0, so three stars add 3 and not 4. Totals of INT_MAX come down to
    // the cap and stay there, and INT_MIN counts as 0. A record of 99 beats any win, so that row
    // keeps its values. In the last row the record rises from 2 to 4: the total, one below its
    // cap, stops at the cap, the stars left go from 0 to 2, and 5 gems on two below the cap also
    // stop there.
    const Case cases[] = {
        {0, -1, 0, 0, 0, 3, 3, 3, 0},
        {2, 0, INT_MAX, INT_MAX, INT_MAX, 5, kStarCap, kStarCap, kGemCap},
        {1, INT_MIN, INT_MIN, -5, -100, 4, 4, 4, 5},
        {0, 99, 7, 7, 3, 99, 7, 7, 3},
        {1, 2, kStarCap - 1, 0, kGemCap - 2, 4, kStarCap, 2, kGemCap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " record " << c.record << " total " << c.total);
        store()->setIntegerForKey(keys().levelStar(kLevel), c.record);
        store()->setIntegerForKey(keys().star(), c.total);
        store()->setIntegerForKey(keys().starLeft(), c.left);
        store()->setIntegerForKey(keys().gem(), c.gems);
        // The second case leaves the gem mark at 3. If it stayed, the mode 1 rows after it would
        // be paid nothing and their gem checks would fail.
        store()->deleteValueForKey(keys().gemTaken(kLevel));
        winWith(c.mode, 20);
        EXPECT_EQ(slotInt(keys().levelStar(kLevel)), c.recordAfter);
        EXPECT_EQ(slotInt(keys().star()), c.totalAfter);
        EXPECT_EQ(slotInt(keys().starLeft()), c.leftAfter);
        EXPECT_EQ(slotInt(keys().gem()), c.gemsAfter);
    }
}

// Waves that put no monster on the map end in a win that records nothing and pays nothing.
TEST_F(VictoryDefeatTest, AWinWithoutASingleMonsterRecordsNothing) {
    // Mode 2 is the one that would otherwise give 5 stars and 10 gems, so the zeros below cannot
    // come from the mode itself.
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}}), 2));
    map->makeNone = true;
    store()->setIntegerForKey(keys().gem(), 7);
    tapFlag(0);
    tapFlag(0);
    stepUntil([&] { return findVictory() != nullptr; }, 5);
    ASSERT_NE(findVictory(), nullptr);
    EXPECT_EQ(findVictory()->getStars(), 0);
    EXPECT_FALSE(findVictory()->isAwardPaid());
    // The keys must be absent, not merely zero: a win without monsters may not write to the record
    // at all.
    EXPECT_FALSE(store()->hasKey(keys().levelStar(kLevel)));
    EXPECT_FALSE(store()->hasKey(keys().newDown()));
    EXPECT_FALSE(store()->hasKey(keys().star()));
    EXPECT_EQ(slotInt(keys().gem()), 7);
}

TEST_F(VictoryDefeatTest, AWinClearsTheTouchLayerAndStopsTheClocks) {
    releaseOneMonster(0);
    // Gives the touch layer a child to lose; an empty layer would pass the count check without
    // having been cleared.
    map->getTouchLayer()->addChild(engine::Node::create());
    killAll();
    stepUntil([&] { return findVictory() != nullptr; }, 3);
    ASSERT_NE(findVictory(), nullptr);
    EXPECT_EQ(map->getTouchLayer()->getChildrenCount(), 0u);
    EXPECT_FALSE(map->isScheduled(&BaseMap::addWaves));
}

TEST_F(VictoryDefeatTest, NoLivesBeforeTheFirstWaveNeitherEndsTheBattleNorUpdatesTheHud) {
    ASSERT_TRUE(startBattle(makeLevelData(2, {{1}, {1}}, 100, 20)));
    EXPECT_EQ(hud->getLifeLabel()->getString(), "20");
    // No wave has been called, so lives at 0 must not count as a defeat. The second call changes
    // the gold while the lives stay at 0. The manager then holds 55 gold and no lives, yet the
    // labels keep the starting 100 and 20.
    GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 0);
    GameManager::getInstance()->setFunds(55, GameManager::getInstance()->getLife());
    // Five seconds stay well short of the 20.5 s a flag needs to fill, so no wave can start by
    // itself during the wait.
    stepSeconds(5);
    EXPECT_EQ(findFailure(), nullptr);
    EXPECT_EQ(hud->getLifeLabel()->getString(), "20");
    EXPECT_EQ(hud->getGoldLabel()->getString(), "100");
}

TEST_F(VictoryDefeatTest, NoLivesWhileAWaveRunsIsADefeatThatRecordsNothing) {
    releaseOneMonster(0);
    GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 0);
    step();
    Failure* failure = findFailure();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->getLocalZOrder(), PlayerStateMenu::kFailureZ);
    EXPECT_EQ(failure->battleLevel, kLevel);
    EXPECT_EQ(hud->getLifeLabel()->getString(), "0");
    EXPECT_FALSE(map->isWaveRunning());
    // The defeat stops every flag, which leaves it full but hidden. With `addWaves` unscheduled as
    // well, a full flag can no longer release a wave.
    for (WaveFlag* flag : map->getWaveFlags()) {
        EXPECT_EQ(flag->getWavePercentage(), 100.0f);
        EXPECT_FALSE(flag->isVisible());
    }
    EXPECT_FALSE(map->isScheduled(&BaseMap::addWaves));
    EXPECT_FALSE(store()->hasKey(keys().levelStar(kLevel)));
    EXPECT_FALSE(store()->hasKey(keys().newDown()));
}

TEST_F(VictoryDefeatTest, TheLastLifeLostAsTheListEmptiesIsADefeat) {
    releaseOneMonster(0);
    // Once all waves have spawned, killing the last monster is enough for a win. Only then do the
    // two endings really compete.
    stepUntil([&] { return map->areAllWavesSpawned(); }, 3);
    ASSERT_TRUE(map->areAllWavesSpawned());
    GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 0);
    // The lives run out and the list empties with no frame between them, so the next step finds
    // both endings due. Defeat must come first; the second frame gives a wrongly added victory
    // panel time to appear.
    killAll();
    step(2);
    EXPECT_NE(findFailure(), nullptr);
    EXPECT_EQ(findVictory(), nullptr);
    EXPECT_FALSE(store()->hasKey(keys().levelStar(kLevel)));
}

} // namespace
} // namespace battle_test
