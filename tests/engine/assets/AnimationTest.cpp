/*
 * Plays frame animations on a sprite in a running scene and checks which frames appear, in what
 * order, and what is left when the action ends. The fixture puts a frameless sprite into a scene
 * before each test and empties the shared animation cache after it. Tests build an animation from
 * named frames, start it through Animate, move time on with step or stepSeconds, and then read the
 * frame name back from the sprite.
 */
#include "engine/actions/Animate.h"

#include "engine/assets/AnimationCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/OffscreenFixture.h"

using namespace engine;
using testing_support::makeTexture;

namespace {

class AnimationTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The cache is a singleton, so an entry left in it would still be there for the next test
        // in the same process.
        AnimationCache::getInstance()->removeAllAnimations();
        EngineTest::TearDown();
    }
    // Frames named f0..f(n-1), each its own 4x(4+i) picture so sizes tell them apart.
    Animation* makeAnimation(int n, float delay, const std::string& prefix = "f") {
        std::vector<SpriteFrame*> frames;
        for (int i = 0; i < n; ++i) {
            SpriteFrame* f = SpriteFrame::createWithTexture(makeTexture(4, 4 + i, testing_support::kRed));
            f->setName(prefix + std::to_string(i));
            frames.push_back(f);
        }
        return Animation::createWithSpriteFrames(frames, delay);
    }
    Sprite* sprite = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = Scene::create();
        sprite = Sprite::create();
        scene->addChild(sprite);
        runScene(scene);
    }
};

TEST_F(AnimationTest, AnEmptySpriteShowsTheFramesInTurnAndKeepsTheLast) {
    Animation* animation = makeAnimation(3, 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    sprite->runAction(Animate::create(animation));
    // A name is added only when it differs from the last one, so a frame held over several steps
    // counts once. The list starts with "" because the sprite has no frame before the first step.
    std::vector<std::string> seen{sprite->getFrameName()};
    for (int i = 0; i < 30; ++i) {
        step();
        if (seen.back() != sprite->getFrameName()) seen.push_back(sprite->getFrameName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "f0", "f1", "f2"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    // The last frame, f2, is 4 wide and 4 + 2 = 6 high, so the sprite has also taken over the
    // frame's size.
    EXPECT_EQ(sprite->getContentSize(), Size(4, 6));
}

TEST_F(AnimationTest, ReplacingTheCachedAnimationWhilePlayingIsSafe) {
    AnimationCache* cache = AnimationCache::getInstance();
    cache->addAnimation(makeAnimation(4, 0.1f, "old"), "walk");
    // Draining drops the temporary references left from creation, so that after the replacement
    // below the old animation lives on only through the running action.
    drainPool();
    sprite->runAction(Animate::create(cache->getAnimation("walk")));
    step(3);
    cache->addAnimation(makeAnimation(2, 0.1f, "new"), "walk"); // releases the old entry
    drainPool();
    // Four old frames last 0.4 s, so 0.5 s runs past the end. Had the action switched to the
    // replacement, the last name would be new1.
    stepSeconds(0.5f);
    EXPECT_EQ(sprite->getFrameName(), "old3") << "the running action keeps playing what it started with";
    EXPECT_EQ(cache->getAnimation("walk")->getFrames().size(), 2u);
    cache->removeAnimation("walk");
    EXPECT_EQ(cache->getAnimation("walk"), nullptr);
}

TEST_F(AnimationTest, MissingOrEmptyAnimationsAreNoOpsThatEnd) {
    RefPtr<Animation> empty = Animation::create();
    empty->setDelayPerUnit(0.1f);
    for (Animation* animation : {static_cast<Animation*>(nullptr), empty.get()}) {
        sprite->runAction(Animate::create(animation));
        step(3);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    }
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("never added"), nullptr);
}

TEST_F(AnimationTest, LoopsRepeatTheFramesAndRestoreIsOptional) {
    Animation* animation = makeAnimation(2, 0.1f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    SpriteFrame* original = SpriteFrame::createWithTexture(makeTexture(2, 2, testing_support::kBlue));
    original->setName("original");
    sprite->setSpriteFrame(original);
    Animate* animate = Animate::create(animation);
    // 2 frames of 0.1 s played twice give 0.4 s; restoring the original frame adds no time.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    sprite->runAction(animate);
    std::vector<std::string> seen{"original"};
    for (int i = 0; i < 40; ++i) {
        step();
        if (seen.back() != sprite->getFrameName()) seen.push_back(sprite->getFrameName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"original", "f0", "f1", "f0", "f1", "original"}));
}

} // namespace
