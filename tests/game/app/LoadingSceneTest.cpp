/*
 * Runs the loading scene on the generated assets and follows it from splash to title. The splash
 * is checked before the first tick; that tick then preloads sounds, sheets and animations and
 * replaces the scene. The test therefore looks at the loading layer first and keeps a reference to
 * it, so that its final state can still be read. The caches it fills are shared with other tests,
 * and the fixture empties them at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/WelcomeScene.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Director;

class LoadingSceneTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        savedRoot = engine::FileUtils::getInstance()->getAssetRoot();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
        // Emptied first so that the count of 281 below comes from this load alone.
        engine::AnimationCache::getInstance()->removeAllAnimations();
    }
    // Sheets and animations loaded here would otherwise still be in the shared caches when a later
    // test looks there.
    void TearDown() override {
        GameTest::TearDown();
        engine::AnimationCache::getInstance()->removeAllAnimations();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::FileUtils::getInstance()->setAssetRoot(savedRoot);
    }
    std::string savedRoot;
};

TEST_F(LoadingSceneTest, ShowsTheSplashThenLoadsEverythingAndLeavesInItsFirstTick) {
    engine::Scene* scene = runScene(LoadingScene::createScene());
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* loading = dynamic_cast<LoadingScene*>(scene->getChildren().at(0));
    ASSERT_NE(loading, nullptr);
    engine::RefPtr<LoadingScene> keep(loading); // it leaves with its scene in the first tick
    EXPECT_EQ(loading->getLoadState(), 0);
    ASSERT_EQ(loading->getChildrenCount(), 1u);
    auto* splash = dynamic_cast<engine::Sprite*>(loading->getChildren().at(0));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getFrameName(), "Default@2x.png");
    EXPECT_FLOAT_EQ(splash->getRotation(), -90);
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(splash->getPosition(), engine::Vec2(visible.width / 2, visible.height / 2));
    // Nothing is preloaded while the splash is first shown; loading waits for the tick.
    EXPECT_TRUE(audio->preloadedMusic.empty());

    step(); // the first tick
    // The state goes from 0 to 2 within a single step, so the whole load is over when step
    // returns.
    EXPECT_EQ(loading->getLoadState(), 2);
    const std::vector<std::string> music = {"sound/savage_music_theme.wav", "sound/savage_music_desert_battle.wav",
                                            "sound/Map_Theme_1.wav"};
    EXPECT_EQ(audio->preloadedMusic, music);
    // Count, first and last entry pin the length and the ends of the list without repeating its 74
    // names.
    ASSERT_EQ(audio->preloadedEffects.size(), 74u);
    EXPECT_EQ(audio->preloadedEffects.front(), "sound/Sound_GUIButtonCommon.wav");
    EXPECT_EQ(audio->preloadedEffects.back(), "sound/boss_mono_death.wav");
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"mainmenu_spritesheet_32_1-hd.plist", "towers-hd.plist", "hero/hero4.plist", "road.plist",
                              "enemies_encylopedia.plist"})
        EXPECT_TRUE(frames->isSheetLoaded(sheet)) << sheet;
    EXPECT_EQ(engine::AnimationCache::getInstance()->size(), 281u);

    // Replaced directly by the title scene: no transition in between.
    engine::Scene* title = Director::getInstance()->getRunningScene();
    // A transition would itself be the running scene during the change, so the cast tells the two
    // cases apart.
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(title), nullptr);
    ASSERT_EQ(title->getChildrenCount(), 1u);
    auto* welcome = dynamic_cast<WelcomeScene*>(title->getChildren().at(0));
    ASSERT_NE(welcome, nullptr);
    auto* logo = dynamic_cast<engine::Sprite*>(welcome->getChildByName("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getFrameName(), "logo.png");
}

} // namespace
