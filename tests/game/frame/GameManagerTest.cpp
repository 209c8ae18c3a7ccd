/*
 * Checks the state around a save slot: the key names built for it, the values stored under them,
 * and the gold, lives and win counter held in memory. GameManager::setInstance picks the slot and
 * builds its keys, SaveSlot::start opens a slot and fills a new one, and SaveSlot::erase clears
 * one. The tests write and read values through the shared UserDefault store, often with literal
 * key names, so a changed key format fails here. Most calls depend on a slot having been started
 * first, and several tests cover what happens when none was.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SaveSlot.h"
#include "frame/SettingsKeys.h"
#include "tests/game/support/GameTest.h"

namespace {

class GameManagerTest : public testing_support::GameTest {
protected:
    // Looked up on each call rather than kept, because the damaged-file test swaps the store
    // instance while it runs.
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // The order matches the expected list in SecondSlotReplacesEveryFormatOfTheFirst; change both
    // together.
    std::vector<std::string> formats(const GameManager& g) {
        return {g.heroUnlockedKey, g.gemTakenKey, g.heroUsedKey, g.slotKey, g.levelStarKey, g.starLeftKey,
                g.downCountKey,    g.newDownKey,  g.starKey,     g.shopKey, g.upgradedKey,  g.gemKey};
    }
};

TEST_F(GameManagerTest, KeysAreEmptyAndUnwritableBeforeASlotStarts) {
    GameManager* game = GameManager::getInstance();
    EXPECT_EQ(game, GameManager::getInstance());
    for (const auto& f : formats(*game))
        EXPECT_EQ(f, "");
    const SlotKeys& keys = game->keys();
    EXPECT_EQ(keys.gem(), "");
    // The indices here are within range, so the empty result comes from the absent slot and not
    // from a bad index.
    EXPECT_EQ(keys.levelStar(3), "");
    EXPECT_EQ(keys.upgraded(1, 2), "");
    // A write through an unbuilt key must not land anywhere.
    store()->setIntegerForKey(keys.gem(), 99);
    EXPECT_FALSE(store()->hasKey(""));
    // The fallback 7 comes back instead of the 99 written above, so the write was dropped.
    EXPECT_EQ(store()->getIntegerForKey(keys.gem(), 7), 7);
}

TEST_F(GameManagerTest, SecondSlotReplacesEveryFormatOfTheFirst) {
    GameManager* game = GameManager::getInstance();
    game->setInstance(1);
    // Goes straight from slot 1 to slot 2 with no reset between, so any format still built from
    // the first slot would show up in the comparison.
    game->setInstance(2);
    EXPECT_EQ(game->slotNumber, 2);
    const std::vector<std::string> expected = {"Slot2_hero_%d_unlocked",
                                               "Slot2_level_%d_GemTaken",
                                               "Slot2_HeroUsed",
                                               "Slot2",
                                               "Slot2_Level_%d_star",
                                               "Slot2_StarLeft",
                                               "Slot2_DownCount",
                                               "Slot2_NewDown",
                                               "Slot2_Star",
                                               "Slot2_Shop_%d",
                                               "Slot2_%d_%d_Upgraded",
                                               "Slot2_Gem"};
    EXPECT_EQ(formats(*game), expected);

    const SlotKeys& keys = game->keys();
    EXPECT_EQ(keys.slot(), "Slot2");
    EXPECT_EQ(keys.gem(), "Slot2_Gem");
    EXPECT_EQ(keys.star(), "Slot2_Star");
    EXPECT_EQ(keys.starLeft(), "Slot2_StarLeft");
    EXPECT_EQ(keys.newDown(), "Slot2_NewDown");
    EXPECT_EQ(keys.downCount(), "Slot2_DownCount");
    EXPECT_EQ(keys.heroUsed(), "Slot2_HeroUsed");
    EXPECT_EQ(keys.levelStar(16), "Slot2_Level_16_star");
    EXPECT_EQ(keys.gemTaken(0), "Slot2_level_0_GemTaken");
    EXPECT_EQ(keys.heroUnlocked(2), "Slot2_hero_2_unlocked");
    EXPECT_EQ(keys.shop(5), "Slot2_Shop_5");
    EXPECT_EQ(keys.upgraded(4, 5), "Slot2_4_5_Upgraded");
}

TEST_F(GameManagerTest, OutOfRangeSlotsAndIndicesBuildNoKey) {
    GameManager* game = GameManager::getInstance();
    game->setInstance(2);
    game->setInstance(4); // no such slot: the slot in play stays
    EXPECT_EQ(game->keys().slot(), "Slot2");
    // Each index is one step outside its range: levels run from 0 to 16, shop items from 0 to 5,
    // upgrade rows from 0 to 4 and upgrade columns from 0 to 5. An index outside gives an empty
    // key, which the store ignores on writing.
    EXPECT_EQ(game->keys().levelStar(17), "");
    EXPECT_EQ(game->keys().levelStar(-1), "");
    EXPECT_EQ(game->keys().shop(6), "");
    EXPECT_EQ(game->keys().upgraded(5, 0), "");
    EXPECT_EQ(game->keys().upgraded(0, 6), "");
    EXPECT_EQ(SlotKeys(0).gem(), "");
}

TEST_F(GameManagerTest, WinCounterTakesOnlyZeroAndOne) {
    GameManager* game = GameManager::getInstance();
    // Passing 1 adds a win and passing 0 resets the count; the argument is not the new total.
    // Three calls therefore give 3, and the 5 and -1 that follow leave it there.
    for (int i = 0; i < 3; ++i)
        game->setWinCounter(1);
    game->setWinCounter(5);
    game->setWinCounter(-1);
    EXPECT_EQ(game->getWinCounter(), 3);
    game->setWinCounter(0);
    EXPECT_EQ(game->getWinCounter(), 0);
}

TEST_F(GameManagerTest, StartingASlotGivesTwentyGemsOnce) {
    EXPECT_TRUE(SaveSlot::start(1));
    EXPECT_EQ(store()->getIntegerForKey("Slot1_Gem", 0), 20);
    EXPECT_EQ(store()->getIntegerForKey("Slot1", 0), 1);
    // Moves the gems away from 20, so a second grant by the next start would be seen.
    store()->setIntegerForKey("Slot1_Gem", 3);
    EXPECT_FALSE(SaveSlot::start(1));
    EXPECT_EQ(store()->getIntegerForKey("Slot1_Gem", 0), 3);
    EXPECT_EQ(GameManager::getInstance()->gemKey, "Slot1_Gem");
    EXPECT_FALSE(SaveSlot::start(0));
}

// A marker of the wrong type (hand-edited, damaged) is logged and the slot kept, never started over.
TEST_F(GameManagerTest, SlotMarkerOfTheWrongTypeLeavesTheSlotAsItIs) {
    // Each entry writes the marker under the same key with another type, replacing the one before.
    const std::function<void()> markers[] = {
        [this] { store()->setStringForKey("Slot1", "yes"); },
        [this] { store()->setFloatForKey("Slot1", 0.5f); },
        [this] { store()->setBoolForKey("Slot1", true); },
    };
    for (const auto& setMarker : markers) {
        setMarker();
        store()->setIntegerForKey("Slot1_Gem", 77);
        const engine::Value::Type type = store()->getTypeForKey("Slot1");
        // Counted after the marker and gems are written, so the one extra line expected below can
        // only come from start().
        const size_t linesBefore = capturedLog().size();
        EXPECT_FALSE(SaveSlot::start(1));
        EXPECT_EQ(store()->getIntegerForKey("Slot1_Gem"), 77);
        EXPECT_EQ(store()->getTypeForKey("Slot1"), type);
        EXPECT_EQ(capturedLog().size(), linesBefore + 1);
    }
}

// A settings file whose slot marker is not a number is damage: the backup is loaded, the file kept aside,
// and the slot taken as it was rather than started over.
TEST_F(GameManagerTest, ADamagedSlotMarkerInTheFileRestartsNoSlot) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's directory, and
    // remove_all clears what an earlier run with the same id may have left.
    const fs::path dir = fs::path(OSTRAKAL_BINARY_DIR) / "test-tmp" / ("damaged-marker-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "settings.plist").string();
    auto slot = [](const char* marker) {
        return std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Slot1</key>") + marker +
               "<key>Slot1_Gem</key><integer>5000</integer><key>Slot1_Star</key><integer>9</integer></dict></plist>";
    };
    // Both markers sit in an integer tag but are not decimal numbers: one is the letter l, the
    // other is written in hexadecimal.
    for (const char* marker : {"<integer>l</integer>", "<integer>0x10</integer>"}) {
        SCOPED_TRACE(marker);
        // The unnamed streams close at the end of their statements, so both files are fully
        // written before createWithFile reads them.
        std::ofstream(path, std::ios::trunc) << slot(marker);
        std::ofstream(path + ".bak", std::ios::trunc) << slot("<integer>1</integer>");
        // The first round leaves this file behind; without the removal the second round's exists
        // check would pass on the old one.
        fs::remove(path + ".corrupt");
        engine::UserDefault::setInstance(engine::UserDefault::createWithFile(path));
        EXPECT_TRUE(logContains("<key>'Slot1'</key>"));
        EXPECT_TRUE(fs::exists(path + ".corrupt"));
        EXPECT_FALSE(SaveSlot::start(1));
        // Still 5000 and not the 20 of a new slot: the backup's marker of 1 counts as a slot
        // already started.
        EXPECT_EQ(store()->getIntegerForKey("Slot1_Gem"), 5000);
        EXPECT_EQ(store()->getIntegerForKey("Slot1_Star"), 9);
        // Takes the file-backed store out of use before the next round rewrites its file or the
        // directory is deleted.
        engine::UserDefault::setInstance(engine::UserDefault::createInMemory());
    }
    fs::remove_all(dir);
}

TEST_F(GameManagerTest, DeletingASlotClearsAllItsValuesAndNothingElse) {
    // Fill all three slots and the global keys with non-default values.
    std::vector<std::string> slot2Keys;
    for (int slot = 1; slot <= 3; ++slot) {
        SlotKeys keys(slot);
        std::vector<std::string> all = {keys.slot(),     keys.gem(),     keys.star(),
                                        keys.starLeft(), keys.newDown(), keys.downCount()};
        for (int l = 0; l < SettingsKeys::kLevelCount; ++l) {
            all.push_back(keys.levelStar(l));
            all.push_back(keys.gemTaken(l));
        }
        for (int c = 0; c < 3; ++c)
            all.push_back(keys.heroUnlocked(c));
        for (int i = 0; i < 6; ++i)
            all.push_back(keys.shop(i));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                all.push_back(keys.upgraded(r, c));
        for (const auto& k : all)
            store()->setIntegerForKey(k, 4);
        // The hero name is a string, so it stays out of the integer list and is checked on its own
        // below.
        store()->setStringForKey(keys.heroUsed(), "KESTRUN");
        if (slot == 2) slot2Keys = all;
    }
    const char* globals[] = {"backmusic", "backeffect", "vibeffect", "winCounter", "enterForeground"};
    for (const char* g : globals)
        store()->setIntegerForKey(g, 2);
    store()->setBoolForKey("upgrades_icon_sta_isExit", true);

    SaveSlot::erase(2);

    // Six single keys, two for each of 17 levels (34), three heroes, six shop items and 5 x 6 = 30
    // upgrades make 79. The sum guards the loops above, so a changed level count is noticed.
    EXPECT_EQ(slot2Keys.size(), 6u + 34u + 3u + 6u + 30u);
    // The fallback of -1 tells a stored 0 from a missing key: erase writes zeros and does not
    // remove the entries. The "x" below does the same for the hero name.
    for (const auto& k : slot2Keys)
        EXPECT_EQ(store()->getIntegerForKey(k, -1), 0) << k;
    EXPECT_EQ(store()->getStringForKey("Slot2_HeroUsed", "x"), "");
    for (int slot : {1, 3}) {
        SlotKeys keys(slot);
        EXPECT_EQ(store()->getIntegerForKey(keys.slot(), 0), 4);
        // Samples the highest level and upgrade indices, where a loop running too far or a wrong
        // slot number would do its damage.
        EXPECT_EQ(store()->getIntegerForKey(keys.levelStar(16), 0), 4);
        EXPECT_EQ(store()->getIntegerForKey(keys.upgraded(4, 5), 0), 4);
        EXPECT_EQ(store()->getStringForKey(keys.heroUsed(), ""), "KESTRUN");
    }
    for (const char* g : globals)
        EXPECT_EQ(store()->getIntegerForKey(g, 0), 2) << g;
    EXPECT_TRUE(store()->getBoolForKey("upgrades_icon_sta_isExit", false));
}

TEST_F(GameManagerTest, UpgradeTreeResetsOnlyOnItsFirstOpening) {
    store()->setIntegerForKey("Slot3_2_1_Upgraded", 1);
    store()->setIntegerForKey("Slot1_2_1_Upgraded", 1);
    EXPECT_FALSE(SaveSlot::initUpgradesOnce()); // no slot in play yet
    SaveSlot::start(3);
    store()->setIntegerForKey("Slot3_Star", 12);
    // Two of the 12 stars are spent; the reset has to bring this back from 10 to 12.
    store()->setIntegerForKey("Slot3_StarLeft", 10);
    EXPECT_TRUE(SaveSlot::initUpgradesOnce());
    // The fallback 9 shows that a 0 was really stored.
    EXPECT_EQ(store()->getIntegerForKey("Slot3_2_1_Upgraded", 9), 0);
    EXPECT_EQ(store()->getIntegerForKey("Slot3_StarLeft"), 12) << "the stars of the cleared upgrades come back";
    SaveSlot::start(1);
    // The reset is used up for the whole store, not once per slot, so slot 1 keeps the upgrade it
    // had.
    EXPECT_FALSE(SaveSlot::initUpgradesOnce());
    EXPECT_EQ(store()->getIntegerForKey("Slot1_2_1_Upgraded", 0), 1);
}

// Gold and lives change only through the game state's calls, which never overdraw, go negative or overflow.
TEST_F(GameManagerTest, GoldIsEarnedAndSpentWithinBoundsAndLivesStopAtZero) {
    GameManager* game = GameManager::getInstance();
    game->setFunds(100, 1);
    EXPECT_TRUE(game->spend(60));
    // 100 - 60 leaves 40, so 41 is the smallest price that must be refused. A refused price takes
    // nothing.
    EXPECT_FALSE(game->spend(41)) << "no overdraft";
    EXPECT_FALSE(game->spend(-5)) << "a negative price pays nobody";
    EXPECT_EQ(game->getGold(), 40);
    game->earn(-10);
    EXPECT_EQ(game->getGold(), 40);
    // Adding this to the 40 in hand would overflow an int; the sum stops at the largest value
    // instead.
    game->earn(std::numeric_limits<int>::max());
    EXPECT_EQ(game->getGold(), std::numeric_limits<int>::max());
    game->loseLife();
    // The single life is already gone, so this second loss tests the floor at zero.
    game->loseLife();
    EXPECT_EQ(game->getLife(), 0);
    game->setFunds(-3, -1);
    EXPECT_EQ(game->getGold(), 0);
    EXPECT_EQ(game->getLife(), 0);
}

} // namespace
