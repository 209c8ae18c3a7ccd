// The battle HUD: its labels before and after the battle starts, the entry slide, the pause button with
// the options panel and its dim layer, and the one information bar it shows at a time.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "hud/GameOption.h"
#include "hud/MonsterInfoLayer.h"
#include "hud/TowerInfoLayer.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/monsters/StandingMonster.h"

namespace battle_test {
namespace {

using engine::Vec2;

// Drives the battle HUD by taps and direct calls, then steps time and reads back labels,
// positions, child tags, stored settings and the director's pause. Many checks come in pairs, one
// right after a call and one after 0.25 s, because bars and the options panel slide in while other
// effects are immediate. Opening the options pauses the engine only at the end of the slide, so
// closing them must also cancel a pause still to come. Information bars and the dim layer are
// found by tag, and a missing child means closed.
class PlayerStateMenuTest : public BattleTest {
protected:
    void tapPause() {
        engine::Sprite* pause = hud->getPauseButton();
        // The centre is worked out at each tap, since the button's place depends on the window
        // size and the entry slide.
        const Vec2 p =
            pause->convertToWorldSpace(Vec2(pause->getContentSize().width / 2, pause->getContentSize().height / 2));
        tap(p.x, p.y);
    }
};

TEST_F(PlayerStateMenuTest, LabelsWaitForTheBattleThenShowItsNumbers) {
    // This HUD has no battle behind it, so its labels must have safe starting texts: zeros for
    // life and gold, nothing for the wave.
    PlayerStateMenu* alone = PlayerStateMenu::create();
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getLifeLabel()->getString(), "0");
    EXPECT_EQ(alone->getGoldLabel()->getString(), "0");
    EXPECT_EQ(alone->getWaveLabel()->getString(), "");

    // Five waves, 250 gold and 18 lives. No wave has been called yet, so the counter starts at 0
    // of 5.
    ASSERT_TRUE(startBattle(makeLevelData(5, {{1}, {1}, {1}, {1}, {1}}, 250, 18)));
    EXPECT_EQ(hud->getLifeLabel()->getString(), "18");
    EXPECT_EQ(hud->getGoldLabel()->getString(), "250");
    EXPECT_EQ(hud->getWaveLabel()->getString(), "WAVE 0/5");
    // The HUD mirrors the game state every frame while lives remain.
    GameManager::getInstance()->setFunds(999, GameManager::getInstance()->getLife());
    // Each call changes one value and passes the other back as it stands, so 999 gold survives the
    // change to 3 lives.
    GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 3);
    step();
    EXPECT_EQ(hud->getGoldLabel()->getString(), "999");
    EXPECT_EQ(hud->getLifeLabel()->getString(), "3");
}

TEST_F(PlayerStateMenuTest, TheTopBarSlidesIntoPlaceWhenTheBattleStarts) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The bar starts 100 above its resting place; with a height of 640 that would be 720, sliding
    // down to 620.
    EXPECT_EQ(hud->getHudBackground()->getPosition(), Vec2(20, win.height - 20 + 100));
    stepSeconds(0.25f);
    EXPECT_EQ(hud->getHudBackground()->getPosition(), Vec2(20, win.height - 20));
    EXPECT_EQ(hud->getPauseButton()->getPosition(), Vec2(win.width - 20, win.height - 20));
}

TEST_F(PlayerStateMenuTest, PauseDimsTheBattleAndPausesOnceThePanelHasArrived) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    stepSeconds(0.5f);
    // A plain node is enough here, because the HUD handles the bar by its tag and not by its type.
    hud->showInfoBar(engine::Node::create(), PlayerStateMenu::kMonsterInfoTag);
    tapPause();
    ASSERT_NE(hud->getChildByTag(PlayerStateMenu::kDimLayerTag), nullptr);
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
    // The dim layer is there at once, but the pause waits: a paused engine would stop the panel's
    // own slide.
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    stepSeconds(0.25f);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isAdsJustShown", false));
    EXPECT_EQ(hud->getGameOption()->getPosition(), Vec2(0, 0));

    // A touch elsewhere is swallowed by the dim layer: the wave flag below it is not highlighted.
    tapFlag(0);
    EXPECT_FALSE(map->getWaveFlags().at(0)->isSelected());

    // Closing resumes the engine and drops the dim layer in the same call. Only the panel still
    // needs time, to slide back up by one visible height.
    hud->removeGameOption();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kDimLayerTag), nullptr);
    stepSeconds(0.25f);
    EXPECT_EQ(hud->getGameOption()->getPosition().y, engine::Director::getInstance()->getVisibleSize().height);
}

TEST_F(PlayerStateMenuTest, ANewInformationBarReplacesTheShownOneAtOnceAndSlidesUp) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    engine::Node* monsterBar = engine::Node::create();
    hud->showInfoBar(monsterBar, PlayerStateMenu::kMonsterInfoTag);
    stepSeconds(0.25f);
    EXPECT_EQ(monsterBar->getPosition(), Vec2(620, 50));

    engine::Node* towerBar = engine::Node::create();
    hud->showInfoBar(towerBar, PlayerStateMenu::kTowerInfoTag);
    // No frame has been stepped since the call, so the old bar is removed outright and does not
    // slide away.
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag), nullptr);
    EXPECT_EQ(towerBar->getPosition(), Vec2(620, -50));
    stepSeconds(0.25f);
    EXPECT_EQ(towerBar->getPosition(), Vec2(620, 50));
    hud->removeTowerInfo();
    // The second call finds no bar and must do nothing.
    hud->removeTowerInfo();
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kTowerInfoTag), nullptr);
}

TEST_F(PlayerStateMenuTest, OptionsClosedDuringTheSlideOrTwiceLeaveNoFrozenPanelAndNoDimLayer) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    auto* director = engine::Director::getInstance();
    stepSeconds(0.5f);
    tapPause();
    stepSeconds(0.1f); // half way down
    // The panel is caught between its two resting places and closed twice. It must still end
    // exactly at the hidden position, which a move by a fixed distance from here would miss.
    hud->removeGameOption();
    hud->removeGameOption();
    // Longer than the rest of the opening slide, so a pause left pending would have taken effect
    // by now.
    stepSeconds(0.5f);
    EXPECT_FALSE(director->isPaused()) << "the pending pause was cancelled";
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kDimLayerTag), nullptr);
    EXPECT_EQ(hud->getGameOption()->getPosition(), PlayerStateMenu::optionsHiddenPosition());

    // Opened again, it comes all the way down, and a second pause tap changes nothing.
    tapPause();
    // Asks for the panel again while it is already on its way down. It must neither start over nor
    // move past (0, 0).
    hud->addGameOption();
    stepSeconds(0.25f);
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(hud->getGameOption()->getPosition(), Vec2(0, 0));
    hud->removeGameOption();
    hud->removeGameOption();
    stepSeconds(0.25f);
    EXPECT_EQ(hud->getGameOption()->getPosition(), PlayerStateMenu::optionsHiddenPosition());
    // Opening once more shows that the double close left the panel where the next slide expects
    // it.
    tapPause();
    stepSeconds(0.25f);
    EXPECT_EQ(hud->getGameOption()->getPosition(), Vec2(0, 0)) << "a double close does not push it off screen";
}

TEST_F(PlayerStateMenuTest, OptionSwitchesWriteTheirSettingsAndActAtOnce) {
    // Stored before the battle is built, because the switches take their first state from the
    // store. 0 means off.
    engine::UserDefault::getInstance()->setIntegerForKey("backmusic", 0);
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    GameOption* options = hud->getGameOption();
    EXPECT_TRUE(GameOption::isOff(options->getToggle(GameOption::kMusicTag)));
    EXPECT_FALSE(GameOption::isOff(options->getToggle(GameOption::kEffectsTag)));
    stepSeconds(0.5f);
    tapPause();
    // The panel has arrived and the engine is paused, so the switches below must react to touches
    // during a pause.
    stepSeconds(0.25f);
    const auto tapToggle = [&](int tag) {
        engine::Sprite* icon = options->getToggle(tag);
        const Vec2 p =
            icon->convertToWorldSpace(Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
        tap(p.x, p.y);
    };
    auto* store = engine::UserDefault::getInstance();
    // Drops the calls made while the battle started, so that only those caused by the two music
    // taps are compared.
    audio->calls.clear();
    tapToggle(GameOption::kMusicTag);
    // The default of -1 tells a missing value from a stored 0.
    EXPECT_EQ(store->getIntegerForKey("backmusic", -1), 1);
    EXPECT_FALSE(GameOption::isOff(options->getToggle(GameOption::kMusicTag)));
    tapToggle(GameOption::kMusicTag);
    EXPECT_EQ(store->getIntegerForKey("backmusic", -1), 0);
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"resume", "pause"}));

    tapToggle(GameOption::kEffectsTag);
    EXPECT_EQ(store->getIntegerForKey("backeffect", -1), 0);
    // Counted after effects went off. The vibration switch must still store its setting while
    // adding no sound to this count.
    const size_t played = audio->effects.size();
    tapToggle(GameOption::kVibrationTag);
    EXPECT_EQ(audio->effects.size(), played) << "effects are off: no click";
    EXPECT_EQ(store->getIntegerForKey("vibeffect", -1), 0);
    tapToggle(GameOption::kEffectsTag);
    EXPECT_EQ(store->getIntegerForKey("backeffect", -1), 1);
    EXPECT_EQ(store->getIntegerForKey("backmusic", -1), 0) << "untouched";
}

TEST_F(PlayerStateMenuTest, TappedTowerAndMonsterBringTheirBars) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    // Unlike showInfoBar, these calls are given only the kind or the monster and build the bar
    // themselves. The one-bar rule must hold here too.
    hud->showTowerInfo(3);
    EXPECT_NE(dynamic_cast<TowerInfoLayer*>(hud->getChildByTag(PlayerStateMenu::kTowerInfoTag)), nullptr);
    auto* monster = monster_testing::StandingMonster::make(Vec2(300, 300), 50, 0);
    map->addChild(monster);
    hud->showMonsterInfo(monster);
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kTowerInfoTag), nullptr);
    EXPECT_NE(dynamic_cast<MonsterInfoLayer*>(hud->getChildByTag(PlayerStateMenu::kMonsterInfoTag)), nullptr);
}

} // namespace
} // namespace battle_test
