// Two battles in one process with heroes four and five, whose sheets use the same frame names: each battle
// shows its own hero's pictures, in either order.
#include <gtest/gtest.h>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "hud/PlayerStateMenu.h"
#include "tests/game/battle/BattleFixture.h"
#include "units/BaseHero.h"

namespace {

class HeroArtTest : public battle_test::BattleTest {
protected:
    // The sheet picture the hero of a new battle with `saved` is drawn from.
    std::string battleHeroPicture(const char* saved) {
        // The name must be saved before playGame, because the battle picks its hero while it is
        // being built.
        engine::UserDefault::getInstance()->setStringForKey(GameManager::getInstance()->keys().heroUsed(), saved);
        GameScene* scene = GameScene::playGame(0, 0);
        if (!scene) return "";
        // The first call of a test finds no running scene and has to start one; later calls
        // replace the battle that is already running.
        if (engine::Director::getInstance()->getRunningScene())
            engine::Director::getInstance()->replaceScene(scene);
        else
            engine::Director::getInstance()->runWithScene(scene);
        // Gives a replaced scene time to take over before the picture is read.
        stepSeconds(0.5f);
        auto* hero = dynamic_cast<BaseHero*>(scene->getMap()->getHero());
        if (!hero || !hero->getBody()->getTexture()) return "";
        return hero->getBody()->getTexture()->getPath();
    }
};

// Going from Orrisen to Feyrand and back covers both orders. The two find checks matter for the
// last one as well: battleHeroPicture returns an empty path on failure, and two failures would
// compare equal.
TEST_F(HeroArtTest, EachOfTwoBattlesShowsItsOwnHerosPictures) {
    const std::string orrisen = battleHeroPicture("ORRISEN");
    const std::string feyrand = battleHeroPicture("FEYRAND");
    const std::string orrisenAgain = battleHeroPicture("ORRISEN");
    EXPECT_NE(orrisen.find("hero4"), std::string::npos) << orrisen;
    EXPECT_NE(feyrand.find("hero5"), std::string::npos) << feyrand;
    EXPECT_EQ(orrisenAgain, orrisen);
}

// Valdrin is a valid saved hero, so the missing hero comes from level 13 and not from the name.
// The portrait and the skill button still exist on the HUD and are just hidden, so code that
// reaches for them finds no null.
TEST_F(HeroArtTest, ALevelWithoutAHeroShowsNoHeroControls) {
    engine::UserDefault::getInstance()->setStringForKey(GameManager::getInstance()->keys().heroUsed(), "VALDRIN");
    GameScene* scene = GameScene::playGame(13, 0);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->runWithScene(scene);
    stepSeconds(0.5f);
    auto* hud = dynamic_cast<PlayerStateMenu*>(scene->getChildren()[1]);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getHeroPortrait(), nullptr);
    EXPECT_FALSE(hud->getHeroPortrait()->isVisible());
    EXPECT_FALSE(hud->getHeroSkillButton()->isVisible());
}

} // namespace
