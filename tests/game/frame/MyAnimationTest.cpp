/*
 * Checks how MyAnimation turns number ranges into animations and registers them by name in
 * AnimationCache. Frames come from SpriteFrameCache: a builder formats each name in its range,
 * looks it up and takes what it finds, so the tests first add just the frames they need and then
 * run a set. Both caches are shared between tests and are emptied before and after each one, which
 * the exact cache sizes below depend on. The numbers in those size checks follow the catalogue and
 * must change with it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "frame/MyAnimation.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Animation;
using engine::AnimationCache;
using engine::SpriteFrameCache;

class MyAnimationTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        AnimationCache::getInstance()->removeAllAnimations();
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        AnimationCache::getInstance()->removeAllAnimations();
        GameTest::TearDown();
    }
    // No texture is needed, since only names and counts are compared. The name is given twice: the
    // cache finds the frame by its key, while names() reads it back from the frame itself.
    void addFrames(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            auto* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 4, 4));
            frame->setName(name);
            SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        }
    }
    // The frame names an animation holds, in order.
    static std::vector<std::string> names(const Animation* animation) {
        std::vector<std::string> out;
        // A missing animation and one without frames both give an empty list, so a test that must
        // tell them apart has to check the pointer or the size.
        if (!animation) return out;
        for (auto* frame : animation->getFrames())
            out.push_back(frame->getName());
        return out;
    }
    MyAnimation* registry = MyAnimation::getInstance();
};

TEST_F(MyAnimationTest, BuildersFollowTheirRangesAndSkipMissingFrames) {
    // f_0003.png is left out on purpose; the ranges that cross it must close up around the gap.
    addFrames({"f_0001.png", "f_0002.png", "f_0004.png", "f_0005.png", "close.png", "w_0007.png"});
    using V = std::vector<std::string>;
    EXPECT_EQ(names(registry->createAnimation("f_0%03d.png", 1, 5, 0.04f)),
              (V{"f_0001.png", "f_0002.png", "f_0004.png", "f_0005.png"}));
    // createAnimation only counts up, so 5 to 1 is an empty range, yet a closing frame is still
    // added to it on the next line. createAnimationR only counts down and is empty for 1 to 5.
    EXPECT_EQ(names(registry->createAnimation("f_0%03d.png", 5, 1, 0.04f)), V{});
    EXPECT_EQ(names(registry->createAnimation("f_0%03d.png", 5, 1, 0.04f, std::string("close.png"))), V{"close.png"});
    EXPECT_EQ(names(registry->createAnimation("f_0%03d.png", 1, 2, 0.04f, std::string("close.png"))),
              (V{"f_0001.png", "f_0002.png", "close.png"}));
    EXPECT_EQ(names(registry->createAnimation("f_0%03d.png", 1, 2, 0.04f, std::string("gone.png"))),
              (V{"f_0001.png", "f_0002.png"}));
    EXPECT_EQ(names(registry->createAnimationR("f_0%03d.png", 5, 1, 0.04f)),
              (V{"f_0005.png", "f_0004.png", "f_0002.png", "f_0001.png"}));
    EXPECT_EQ(names(registry->createAnimationR("f_0%03d.png", 1, 5, 0.04f)), V{});
    EXPECT_EQ(names(registry->createAnimation("w_0%003d.png", 7, 7, 0.04f)), V{"w_0007.png"});

    // An int in fifth place is the loop count, where a string is the closing frame. Without either
    // the animation plays once.
    Animation* looped = registry->createAnimation("f_0%03d.png", 1, 2, 0.05f, 3);
    EXPECT_EQ(looped->getLoops(), 3u);
    Animation* plain = registry->createAnimation("f_0%03d.png", 1, 2, 0.05f);
    EXPECT_EQ(plain->getLoops(), 1u);
    EXPECT_FLOAT_EQ(plain->getDelayPerUnit(), 0.05f);
    EXPECT_FALSE(plain->getRestoreOriginalFrame());
}

TEST_F(MyAnimationTest, SetsRegisterEveryNameEvenWithoutFrames) {
    auto* cache = AnimationCache::getInstance();
    registry->init_jungle();
    // Sizes add up as sets run: 42, then 110, then 146. init() brings the total to 281.
    EXPECT_EQ(cache->size(), 42u);
    registry->init_desert();
    EXPECT_EQ(cache->size(), 42u + 68u);
    registry->init_underground();
    EXPECT_EQ(cache->size(), 42u + 68u + 36u);
    registry->init();
    EXPECT_EQ(cache->size(), 281u);
    ASSERT_NE(cache->getAnimation("Orrisen_skill1"), nullptr); // hero four from load on
    // No frames were added in this test, so the animation exists under its name but is empty.
    EXPECT_TRUE(cache->getAnimation("Thug_runleft")->getFrames().empty());
    // A kind the catalogue gives no range for is not registered at all, unlike one whose frames
    // are merely not loaded.
    EXPECT_EQ(cache->getAnimation("WaspHornet_attack"), nullptr);

    registry->init_HeroKestrun();
    registry->init_HeroValdrin();
    registry->init_HeroDravick();
    registry->init_HeroOrrisen();
    registry->init_HeroFeyrand();
    registry->init_BossEfreeti();
    registry->init_BossCanibal();
    // 356 catalogued names plus hero five's two skill animations.
    EXPECT_EQ(cache->size(), 358u);
    EXPECT_NE(cache->getAnimation("Feyrand_skill1"), nullptr);
    EXPECT_NE(cache->getAnimation("Feyrand_skill1Horse"), nullptr);

    // Releasing takes out the whole set, 14 names here and 16 more for the second boss, which
    // makes the 30 below.
    registry->release_BossEfreeti();
    EXPECT_EQ(cache->size(), 358u - 14u);
    EXPECT_EQ(cache->getAnimation("Boss_Efreeti_cloud"), nullptr);
    EXPECT_EQ(cache->getAnimation("Efreeti_death"), nullptr);
    registry->release_BossCanibal();
    EXPECT_EQ(cache->size(), 358u - 30u);
}

TEST_F(MyAnimationTest, RunningASetAgainReplacesItsAnimationsWithTheFramesOfThatMoment) {
    auto* cache = AnimationCache::getInstance();
    addFrames({"kestrun/standard/idle/idle_000.png", "kestrun/standard/idle/idle_001.png"});
    registry->init_HeroKestrun();
    Animation* first = cache->getAnimation("Kestrun_idle");
    ASSERT_NE(first, nullptr);
    // Running the set again makes the cache drop this object. The extra reference keeps it alive,
    // so it can still be read and its address cannot be reused by the second one.
    first->retain();
    // The closing frame is frame 000 again.
    EXPECT_EQ(names(first),
              (std::vector<std::string>{"kestrun/standard/idle/idle_000.png", "kestrun/standard/idle/idle_001.png",
                                        "kestrun/standard/idle/idle_000.png"}));

    addFrames({"kestrun/standard/idle/idle_002.png"});
    EXPECT_EQ(first->getFrames().size(), 3u); // a later sheet does not change a built animation
    registry->init_HeroKestrun();
    EXPECT_EQ(cache->size(), 10u);
    Animation* second = cache->getAnimation("Kestrun_idle");
    EXPECT_NE(second, first);
    // Frames 000, 001 and 002 plus 000 again as the closing frame.
    EXPECT_EQ(second->getFrames().size(), 4u);
    // References held by the autorelease pool would still be counted, so the pool is emptied
    // first; then only the test's own reference is left.
    drainPool();
    EXPECT_EQ(first->getReferenceCount(), 1u); // the cache let go of the first one
    first->release();
}

TEST_F(MyAnimationTest, CatalogueRowsKeepTheirSpecialShapes) {
    // Only a few frames of each range are added, as gaps are skipped. Templar_00103.png is a
    // decoy: "0%03d" with 103 gives 0103, so it must not be picked up.
    addFrames({"tower_mechs_layer3_0001.png", "tower_mechs_layer3_0002.png", "tower_mechs_layer3_0008.png",
               "tower_archer_lvl3_shooter_0011.png", "tower_archer_lvl3_shooter_0002.png",
               "tower_archer_lvl2_shooter_0011.png", "tower_archer_lvl2_shooter_0002.png", "Templar_0103.png",
               "Templar_00103.png", "SaurianQuetzal_0001.png", "SaurianQuetzal_0013.png",
               "valdrin/standard/skill effect/skill_effect_013.png"});
    registry->init_mechsTower();
    registry->init_ArcherTower();
    registry->init_BarracksTower();
    registry->init_Quetza();
    registry->init_HeroValdrin();
    auto* cache = AnimationCache::getInstance();
    using V = std::vector<std::string>;
    EXPECT_EQ(names(cache->getAnimation("MechsTower_layer3_r")),
              (V{"tower_mechs_layer3_0008.png", "tower_mechs_layer3_0002.png", "tower_mechs_layer3_0001.png"}));
    // Each archer level shoots up with its own shooter, not the level-3 one.
    EXPECT_EQ(names(cache->getAnimation("level2_shoot_top")),
              (V{"tower_archer_lvl2_shooter_0011.png", "tower_archer_lvl2_shooter_0002.png"}));
    EXPECT_EQ(names(cache->getAnimation("level3_shoot_top")),
              (V{"tower_archer_lvl3_shooter_0011.png", "tower_archer_lvl3_shooter_0002.png"}));
    EXPECT_EQ(names(cache->getAnimation("Templar_dead")), V{"Templar_0103.png"});
    EXPECT_EQ(names(cache->getAnimation("Quetzal_runright")), names(cache->getAnimation("Quetzal_runleft")));
    // Two missing animations would also compare equal above; the size of 2 rules that out.
    EXPECT_EQ(names(cache->getAnimation("Quetzal_runright")).size(), 2u);
    EXPECT_EQ(names(cache->getAnimation("Valdrin_skill1Effect")),
              V{"valdrin/standard/skill effect/skill_effect_013.png"});
    // The delay per frame comes from the catalogue row, so rows may play at different speeds.
    EXPECT_FLOAT_EQ(cache->getAnimation("Valdrin_skill1Effect")->getDelayPerUnit(), 0.06f);
    EXPECT_FLOAT_EQ(cache->getAnimation("Mecha_walk")->getDelayPerUnit(), 0.03f);
}

} // namespace
