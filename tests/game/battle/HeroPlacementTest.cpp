// The hero step of a battle: the saved name picks the hero, compared exactly; with no hero class to make
// it the battle has no hero and announces none.
#include <gtest/gtest.h>

#include "battle/TouchLayer.h"
#include "engine/scene/SceneDump.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "tests/game/battle/BattleFixture.h"
#include "units/BaseHero.h"

namespace battle_test {
namespace {

// Starts battles on the fixture's TestMap, whose heroesExist switch decides whether the placed
// hero is a plain tagged node or an object of its real class.
class HeroPlacementTest : public BattleTest {
protected:
    // The key depends on the save slot that the fixture's SetUp has chosen. Call this before
    // startBattle, which reads the name.
    void saveHero(const std::string& name) {
        engine::UserDefault::getInstance()->setStringForKey(GameManager::getInstance()->keys().heroUsed(), name);
    }
};

TEST_F(HeroPlacementTest, AKnownNamePlacesThatHeroAboveTheTouchLayer) {
    struct Case {
        const char* saved;
        int heroName;
        const char* log;
    };
    const Case cases[] = {{"KESTRUN", 3, "Spawning Kestrun"},
                          {"VALDRIN", 4, "Spawning Valdrin"},
                          {"DRAVICK", 5, "Spawning Dravick"},
                          {"ORRISEN", 6, "Spawning Orrisen"},
                          {"FEYRAND", 7, "Spawning Feyrand"},
                          {"OMBREL", 0, nullptr},
                          {"TEST", 1, nullptr}};
    TestMap::heroesExist = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        saveHero(c.saved);
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
        engine::Node* hero = map->getHero();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getTag(), c.heroName);
        EXPECT_EQ(hero->getPosition(), engine::Vec2(TestMap::kHeroX, TestMap::kHeroY));
        EXPECT_EQ(hero->getLocalZOrder(), BaseMap::kHeroZ);
        // A later arrival than the touch layer's shows that the hero was added after it.
        EXPECT_GT(hero->getOrderOfArrival(), map->getTouchLayer()->getOrderOfArrival());
        if (c.log) {
            EXPECT_TRUE(logContains(c.log));
        }
    }
}

// The hero switch is on, so a null hero can come just from the name failing to match. "valdrin"
// and "Kestrun" differ from known names in letter case alone, which must be enough to refuse them.
TEST_F(HeroPlacementTest, AnUnknownOrMisspelledNameGivesABattleWithoutAHero) {
    TestMap::heroesExist = true;
    for (const char* saved : {"", "valdrin", "Kestrun", "NOBODY"}) {
        SCOPED_TRACE(saved);
        saveHero(saved);
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
        EXPECT_EQ(map->getHero(), nullptr);
    }
}

TEST_F(HeroPlacementTest, EachNamedHeroIsMadeFromItsOwnClassAtTheHeroPoint) {
    const std::pair<const char*, const char*> cases[] = {{"KESTRUN", "Kestrun"},
                                                         {"VALDRIN", "Valdrin"},
                                                         {"DRAVICK", "Dravick"},
                                                         {"ORRISEN", "Orrisen"},
                                                         {"FEYRAND", "Feyrand"}};
    for (const auto& [saved, className] : cases) {
        SCOPED_TRACE(saved);
        saveHero(saved);
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
        auto* hero = dynamic_cast<BaseHero*>(map->getHero());
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(engine::SceneDump::className(*hero), className);
        EXPECT_EQ(hero->getHomePoint(), engine::Vec2(TestMap::kHeroX, TestMap::kHeroY));
        EXPECT_EQ(hero->getLevel(), 1);
    }
}

} // namespace
} // namespace battle_test
