// The tower and monster information bars: the tower table and a kind outside it, the monster's texts,
// its refresh every 0.1 s and the bar closing itself when the monster is down or gone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "frame/GameManager.h"
#include "hud/MonsterInfoLayer.h"
#include "hud/TowerInfoLayer.h"
#include "monsters/Boss_Efreeti.h"
#include "monsters/Efreeti.h"
#include "monsters/Immortal.h"
#include "monsters/MonsterList.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/monsters/StandingMonster.h"

namespace battle_test {
namespace {

using engine::Vec2;

// The texts of the strip's labels, in the order they were added, and the portrait inside the frame.
struct Strip {
    // The name comes first. For a monster, index 1 is the hit points and index 2 the damage.
    std::vector<std::string> texts;
    // Stays empty when the frame holds no portrait, as for an unknown kind.
    std::string portrait;
};

// Relies on the bar's structure: the first child is the background, and labels and portrait frame
// are its direct children. A bar without children gives an empty strip, which fails a comparison
// with four texts instead of crashing.
Strip readStrip(engine::Node* bar) {
    Strip strip;
    engine::Node* background = bar->getChildren().empty() ? nullptr : bar->getChildren().front();
    if (!background) return strip;
    for (engine::Node* child : background->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) strip.texts.push_back(label->getString());
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The frame sprite is told from other sprites by its frame name, and the portrait is its
        // first child. An empty frame is skipped.
        if (sprite && sprite->getFrameName() == "portraits_sc.png" && !sprite->getChildren().empty())
            strip.portrait = static_cast<engine::Sprite*>(sprite->getChildren().front())->getFrameName();
    }
    return strip;
}

using InfoBarTest = BattleTest;

TEST_F(InfoBarTest, TowerBarShowsItsKindsRow) {
    struct Case {
        int type;
        Strip expected;
    };
    // The valid kinds sampled run from 0 to 19. -1 and 20 lie just outside either end, and 1 << 30
    // is far enough out to expose an unchecked index.
    const Case cases[] = {
        {0, {{"ARCHER TOWER", "8", "AVERAGE", "SHORT"}, "portraits_towers_0001.png"}},
        {5, {{"BOMBARD", "20", "VERY SLOW", "SHOT"}, "portraits_towers_0004.png"}},
        {12, {{"KNIGHTS", "9", "NONE", "NONE"}, "portraits_towers_0002.png"}},
        {15, {{"MAGE", "15", "SLOW", "SHOT"}, "portraits_towers_0003.png"}},
        {19, {{"NECROMANCER", "80", "SLOW", "GREAT"}, "portraits_towers_0005.png"}},
        // Kinds no tower has: the strip with empty places, nothing read out of the table.
        {-1, {{"", "", "", ""}, ""}},
        {20, {{"", "", "", ""}, ""}},
        {1 << 30, {{"", "", "", ""}, ""}},
    };
    for (const Case& c : cases) {
        // No battle is started and the bar gets no parent: the factory alone must fill in the
        // texts and the portrait.
        TowerInfoLayer* bar = TowerInfoLayer::createTowerInfoLayer(c.type);
        ASSERT_NE(bar, nullptr) << c.type;
        const Strip strip = readStrip(bar);
        EXPECT_EQ(strip.texts, c.expected.texts) << c.type;
        EXPECT_EQ(strip.portrait, c.expected.portrait) << c.type;
    }
}

TEST_F(InfoBarTest, HudShowsTheTowerBarSlidingUpFromBelow) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    hud->showInfoBar(TowerInfoLayer::createTowerInfoLayer(3), PlayerStateMenu::kTowerInfoTag);
    engine::Node* bar = hud->getChildByTag(PlayerStateMenu::kTowerInfoTag);
    ASSERT_NE(dynamic_cast<TowerInfoLayer*>(bar), nullptr);
    // Checked before a frame is stepped: the bar starts 100 below its resting place and needs less
    // than 0.25 s to rise.
    EXPECT_EQ(bar->getPosition(), Vec2(620, -50));
    stepSeconds(0.25f);
    EXPECT_EQ(bar->getPosition(), Vec2(620, 50));
    // Uses the tag of the bar already up, so the new bar takes its place.
    hud->showInfoBar(TowerInfoLayer::createTowerInfoLayer(99), PlayerStateMenu::kTowerInfoTag);
    EXPECT_NE(hud->getChildByTag(PlayerStateMenu::kTowerInfoTag), nullptr) << "an unknown kind shows an empty bar";
}

TEST_F(InfoBarTest, MonsterBarFollowsHitPointsAndClosesWhenTheMonsterIsDown) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    auto* monster = monster_testing::StandingMonster::make(Vec2(300, 300), 35, 7.9f);
    map->addChild(monster);
    // Hit points and damage are set before the bar is created, because the damage text is written
    // once, at creation.
    monster->setCurrHp(34.6f);
    monster->setForce(12.7f);
    hud->showInfoBar(MonsterInfoLayer::createMonsterInfoLayer(monster), PlayerStateMenu::kMonsterInfoTag);
    auto* bar = dynamic_cast<MonsterInfoLayer*>(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag));
    ASSERT_NE(bar, nullptr);
    Strip strip = readStrip(bar);
    ASSERT_EQ(strip.texts.size(), 4u);
    // Fractions are cut off, not rounded: 34.6 shows as 34, 12.7 as 12 and 7.9 as 7.
    EXPECT_EQ(strip.texts[1], "34/35");
    EXPECT_EQ(strip.texts[2], "12");
    EXPECT_EQ(strip.texts[3], "7");

    monster->setCurrHp(0.5f);
    monster->setForce(99);
    // Seven frames are enough to pass one 0.1 s refresh. Only the hit points may change, although
    // the damage was raised to 99 as well.
    step(7);
    strip = readStrip(bar);
    EXPECT_EQ(strip.texts[1], "0/35") << "0.5 left still shows 0";
    EXPECT_EQ(strip.texts[2], "12") << "damage is not refreshed";

    // At 0.5 the bar read 0 and stayed open; at a real 0 it closes. Closing goes by the hit points
    // themselves, not by the text.
    monster->setCurrHp(0);
    step(7);
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
}

TEST_F(InfoBarTest, MonsterBarClosesWhenItsMonsterIsDestroyed) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    auto* monster = monster_testing::StandingMonster::make(Vec2(300, 300), 50, 0);
    map->addChild(monster);
    hud->showInfoBar(MonsterInfoLayer::createMonsterInfoLayer(monster), PlayerStateMenu::kMonsterInfoTag);
    ASSERT_NE(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
    // The monster goes without its hit points ever reaching 0, so the bar has to notice the loss
    // itself and must not read the freed monster at its next refresh.
    monster->removeFromParentAndCleanup(true);
    step(2); // the monster is freed at the end of the frame
    step(7);
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
}

TEST_F(InfoBarTest, BarsOfBossesMinionsAndImmortalsCloseWhenTheBlastAllItemKillsThem) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The sheets are loaded by hand, before the monsters of these kinds are created.
    for (const char* sheet : {"sprite_level5_2-hd.plist", "sprite_level5_3-hd.plist", "enemies_desert_3-hd.plist"})
        frames->addSpriteFramesWithFile(sheet);
    const MonsterPath road{{100, 300}, {900, 300}};
    using Make = BaseMonster* (*)(const MonsterPath&);
    // The three factories take different arguments. Lambdas without captures convert to one
    // function pointer type, so a single loop can run them all.
    const Make kinds[] = {
        [](const MonsterPath& p) -> BaseMonster* { return Boss_Efreeti::createMonster(p, {{p}}); },
        [](const MonsterPath& p) -> BaseMonster* { return Efreeti::createMonster(p, 0); },
        [](const MonsterPath& p) -> BaseMonster* { return Immortal::createMonster(p); },
    };
    for (Make make : kinds) {
        BaseMonster* monster = make(road);
        ASSERT_NE(monster, nullptr);
        SCOPED_TRACE(monster->getName());
        map->addChild(monster);
        // This monster did not come from a wave, so it is entered in the live list by hand.
        map->liveMonsters()->add(monster);
        hud->showInfoBar(MonsterInfoLayer::createMonsterInfoLayer(monster), PlayerStateMenu::kMonsterInfoTag);
        ASSERT_NE(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
        step(7);
        // The bar must survive a refresh while the monster lives; otherwise its closing below
        // would prove nothing about the explosion.
        ASSERT_NE(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
        monster->explosion(); // what the item does to every live monster
        // One refresh must be enough for the bar to close after the blast. The tag is then free
        // for the next kind.
        step(7);
        EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
    }
}

TEST_F(InfoBarTest, MonsterKindsPickTheirRowOrTheFallback) {
    EXPECT_STREQ(MonsterInfoLayer::rowFor(8).name, "Gargoyle");
    // Two kinds may share a portrait, so a portrait does not identify a row.
    EXPECT_STREQ(MonsterInfoLayer::rowFor(3).portrait, MonsterInfoLayer::rowFor(5).portrait);
    // The fallback serves numbers beyond the table, such as -1 and 1000, and also 22 and 27. It
    // has a portrait but an empty name.
    for (MonsterName kind : {22, 27, -1, 1000}) {
        EXPECT_STREQ(MonsterInfoLayer::rowFor(kind).portrait, "portraits_sc_0029.png");
        EXPECT_STREQ(MonsterInfoLayer::rowFor(kind).name, "");
    }
}

} // namespace
} // namespace battle_test
