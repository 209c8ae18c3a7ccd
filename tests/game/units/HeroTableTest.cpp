// The hero table walked row by row through a real battle: each saved name makes its own hero from its own
// sheet, the HUD draws its portrait and skill (or none, for the prototypes) and its information bar shows
// its name.
#include <string>

#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "hud/HeroInfoLayer.h"
#include "hud/PlayerStateMenu.h"
#include "tests/game/battle/BattleFixture.h"
#include "units/BaseHero.h"
#include "units/HeroStats.h"

namespace {

// The battle fixture with every sheet the loading scene brings (the prototypes are drawn from the towers').
class HeroTableTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* sheet : LoadingScene::kSheets)
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
};

TEST_F(HeroTableTest, EverySavedNameMakesItsHeroFromItsSheetWithItsPortraitAndBarName) {
    for (const HeroRow& row : hero_stats::kRows) {
        SCOPED_TRACE(row.savedName);
        EXPECT_EQ(hero_stats::findSaved(row.savedName), &row);
        EXPECT_EQ(hero_stats::find(row.heroName), &row);
        // Each battle after the one before, as a player choosing one hero after another.
        engine::UserDefault::getInstance()->setStringForKey(GameManager::getInstance()->keys().heroUsed(),
                                                            row.savedName);
        GameScene* scene = GameScene::playGame(0, 0);
        ASSERT_NE(scene, nullptr);
        runScene(scene);

        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSheetLoaded(row.sheet));
        if (row.animations) {
            EXPECT_NE(engine::AnimationCache::getInstance()->getAnimation(row.birthAnimation), nullptr);
        }
        BaseHero* hero = scene->getMap()->getBattleHero();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getHeroName(), row.heroName);
        EXPECT_EQ(hero->getBody()->getFrameName(), row.bodyFrame);
        ASSERT_NE(hero->getBody()->getTexture(), nullptr);
        if (row.hasPortrait()) {
            // Drawn from its own sheet, even where two sheets use the same frame names.
            const std::string sheet(row.sheet);
            const std::string picture = sheet.substr(0, sheet.size() - std::string(".plist").size());
            EXPECT_NE(hero->getBody()->getTexture()->getPath().find(picture), std::string::npos)
                << hero->getBody()->getTexture()->getPath();
        }

        PlayerStateMenu* hud = scene->getMenu();
        EXPECT_EQ(hud->getHeroPortrait() != nullptr, row.hasPortrait());
        if (row.hasPortrait()) {
            EXPECT_EQ(hud->getHeroPortrait()->getFrameName(), row.inactiveFrame);
            EXPECT_EQ(hud->getHeroSkillButton()->getFrameName(), row.skillButtonFrame);
            EXPECT_EQ(hud->getHeroSkillName(), row.skillTitle);
        }
        hud->showHeroInfo(hero);
        auto* bar = dynamic_cast<HeroInfoLayer*>(hud->getChildByTag(PlayerStateMenu::kHeroInfoTag));
        ASSERT_NE(bar, nullptr);
        const auto shown = engine::SceneDump::findAll(bar, [&row](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label && label->getString() == row.barName;
        });
        EXPECT_EQ(shown.size(), 1u) << "the bar shows the hero's name";
    }
}

} // namespace
