// The HUD's hero controls on a real battle: the portrait and skill button only for one of the five heroes,
// selection arming the move order and showing the hero bar until the order is given, the skill's 66.7 s
// recharge, and skill taps that a dead hero, a battle without a hero or a pause do not spend.
#include <gtest/gtest.h>

#include "battle/TouchLayer.h"
#include "engine/director/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "hud/HeroInfoLayer.h"
#include "tests/game/battle/BattleFixture.h"
#include "units/BaseHero.h"

namespace battle_test {
namespace {

class HeroControlsTest : public BattleTest {
protected:
    BaseHero* battleWith(const std::string& saved) {
        engine::UserDefault::getInstance()->setStringForKey(GameManager::getInstance()->keys().heroUsed(), saved);
        if (!startBattle(makeLevelData(1, {{1}}))) return nullptr;
        return dynamic_cast<BaseHero*>(map->getHero());
    }
    void tapNode(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(p.x, p.y);
    }
};

TEST_F(HeroControlsTest, OnlyOneOfTheFiveHeroesGetsAPortraitAndASkillButton) {
    for (const char* saved : {"", "OMBREL", "TEST", "junk"}) {
        SCOPED_TRACE(saved);
        battleWith(saved);
        EXPECT_EQ(hud->getHeroPortrait(), nullptr);
        EXPECT_EQ(hud->getHeroSkillButton()->getParent(), nullptr);
    }
    ASSERT_NE(battleWith("ORRISEN"), nullptr);
    ASSERT_NE(hud->getHeroPortrait(), nullptr);
    EXPECT_EQ(hud->getHeroSkillName(), "Fireblast");
    EXPECT_EQ(hud->getHeroSkillButton()->getParent(), hud);
}

TEST_F(HeroControlsTest, APortraitTapSelectsTheHeroUntilTheMoveOrderIsGiven) {
    BaseHero* hero = battleWith("KESTRUN");
    ASSERT_NE(hero, nullptr);
    stepSeconds(0.5f);
    tapNode(hud->getHeroPortrait());
    EXPECT_TRUE(hero->getIsActive());
    EXPECT_TRUE(map->getTouchLayer()->isMoveHeroArmed());
    EXPECT_NE(dynamic_cast<HeroInfoLayer*>(hud->getChildByTag(PlayerStateMenu::kHeroInfoTag)), nullptr);
    EXPECT_EQ(hud->getHeroPortrait()->getName(), "active");
    EXPECT_TRUE(hud->isSkillButtonOut());
    stepSeconds(0.5f);
    const engine::Vec2 target = hero->getPosition() + engine::Vec2(60, 0);
    const engine::Vec2 onScreen = map->convertToWorldSpace(target);
    tap(onScreen.x, onScreen.y);
    EXPECT_FALSE(hero->getIsActive());
    EXPECT_FALSE(map->getTouchLayer()->isMoveHeroArmed());
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kHeroInfoTag), nullptr);
    EXPECT_EQ(hud->getHeroPortrait()->getName(), "inactive");
    EXPECT_FALSE(hud->isSkillButtonOut());
    stepSeconds(1);
    EXPECT_EQ(hero->getPosition(), target);
}

TEST_F(HeroControlsTest, TheSkillRechargesIn66Point7SecondsAndADeadHeroKeepsItReady) {
    BaseHero* hero = battleWith("DRAVICK");
    ASSERT_NE(hero, nullptr);
    stepSeconds(1.5f);
    EXPECT_TRUE(hud->isHeroSkillReady());
    hero->setState(kHeroDead);
    hud->initSkill();
    EXPECT_TRUE(hud->isHeroSkillReady());
    EXPECT_EQ(hero->getState(), kHeroDead);
    hero->setState(kHeroIdle);
    hud->initSkill();
    EXPECT_FALSE(hud->isHeroSkillReady());
    EXPECT_EQ(hud->getHeroSkillTimer()->getPercentage(), 100);
    stepSeconds(66.6f);
    EXPECT_FALSE(hud->isHeroSkillReady());
    stepSeconds(0.15f);
    EXPECT_TRUE(hud->isHeroSkillReady());
}

TEST_F(HeroControlsTest, PausedOrWithoutAHeroTheControlsDoNothing) {
    BaseHero* hero = battleWith("VALDRIN");
    ASSERT_NE(hero, nullptr);
    stepSeconds(0.5f);
    engine::Director::getInstance()->pause();
    tapNode(hud->getHeroPortrait());
    EXPECT_FALSE(hero->getIsActive());
    engine::Director::getInstance()->resume();
    // A battle whose hero is gone: the portrait and the skill find nobody to act on.
    hero->removeFromParent();
    drainPool();
    ASSERT_EQ(map->getBattleHero(), nullptr);
    tapNode(hud->getHeroPortrait());
    hud->initSkill();
    EXPECT_TRUE(hud->isHeroSkillReady());
    EXPECT_FALSE(map->getTouchLayer()->isMoveHeroArmed());
}

} // namespace
} // namespace battle_test
