/*
 * Drives a door transition between two scenes frame by frame and checks when the doors meet and
 * part, which scene is visible, who gets touches and which sounds play. The fixture installs a
 * view 1200 units wide, runs an outgoing scene and prepares an incoming one, each counting touches
 * into a fixture member. A test calls start() once, then stepTo() with rising times, which share
 * the elapsed counter. The expected times follow from the duration d: doors shut at d/3, part at
 * d/3 + 1, and the incoming scene takes over at 2d/3 + 1.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "frame/TransitionGame.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Director;

// A scene whose full-screen layer counts the touches it gets.
engine::Scene* countingScene(int* touches) {
    auto* scene = engine::Scene::create();
    auto* layer = engine::Layer::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The listener keeps the pointer, so the counter must outlive the scene. Returning true claims
    // the touch.
    listener->onTouchBegan = [touches](engine::Touch*, engine::Event*) {
        ++*touches;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    scene->addChild(layer);
    return scene;
}

class TransitionGameTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* view = engine::RenderView::createWithRect("test", engine::Rect(0, 0, 1138, 640));
        view->setFrameSize(1138, 640);
        // ShowAll scales by the smaller ratio, min(1138/1200, 640/640), about 0.948, so the full
        // design width of 1200 stays visible. The door positions expected below rest on that
        // width.
        view->setDesignResolutionSize(1200, 640, engine::ResolutionPolicy::ShowAll);
        Director::getInstance()->setRenderView(view);
        outScene = countingScene(&outTouches);
        runScene(outScene);
        inScene = countingScene(&inTouches);
    }
    void TearDown() override {
        // The base is torn down while the view is still set, the reverse of the order in SetUp.
        GameTest::TearDown();
        Director::getInstance()->setRenderView(nullptr);
    }
    // Starts the transition; time 0 is the frame after the one it entered in, when its actions first step.
    TransitionGame* start(float duration) {
        // Only the incoming scene is passed; the outgoing one is whatever is running when the
        // transition replaces it.
        auto* transition = TransitionGame::create(duration, inScene);
        Director::getInstance()->replaceScene(transition);
        step();
        elapsed = 0;
        return transition;
    }
    // Steps until `seconds` after time 0.
    void stepTo(float seconds) {
        // The half frame absorbs rounding in the summed frame times, so the loop stops at the
        // frame nearest to the asked time. A time already reached steps nothing.
        while (elapsed + kDt / 2 < seconds) {
            step();
            elapsed += kDt;
        }
    }

    engine::Scene* outScene = nullptr;
    engine::Scene* inScene = nullptr;
    int outTouches = 0;
    int inTouches = 0;
    float elapsed = 0;
};

TEST_F(TransitionGameTest, DoorsShutFromAThirdToAThirdPlusOneAndFinishAtTwoThirdsPlusOne) {
    for (float d : {1.0f, 2.0f}) {
        SCOPED_TRACE(d);
        // The previous round ended with its incoming scene running, so each duration gets a fresh
        // pair.
        outScene = countingScene(&outTouches);
        runScene(outScene);
        inScene = countingScene(&inTouches);
        auto* transition = start(d);
        auto* door = transition->getChildByName("leftDoor");
        ASSERT_NE(door, nullptr);
        const float centre = 600; // half the visible width
        // Changes land on whole frames, so each moment is checked two frames before and two after.
        // For d = 1 the moments are 0.33, 1.33 and 1.67 seconds, for d = 2 they are 0.67, 1.67 and
        // 2.33: the shut second does not scale with d.
        const float margin = 2 * kDt;

        EXPECT_FALSE(inScene->isVisible());
        stepTo(d / 3 - margin);
        EXPECT_FALSE(inScene->isVisible());
        EXPECT_TRUE(outScene->isVisible());
        EXPECT_LT(door->getPositionX(), centre);

        // The scenes swap visibility while the doors cover the screen, so the change itself is not
        // seen.
        stepTo(d / 3 + margin);
        EXPECT_TRUE(inScene->isVisible());
        EXPECT_FALSE(outScene->isVisible());
        EXPECT_FLOAT_EQ(door->getPositionX(), centre);
        stepTo(d / 3 + 1 - margin);
        EXPECT_FLOAT_EQ(door->getPositionX(), centre);
        stepTo(d / 3 + 1 + margin);
        EXPECT_LT(door->getPositionX(), centre);

        stepTo(2 * d / 3 + 1 - margin);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), transition);
        stepTo(2 * d / 3 + 1 + margin);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), inScene);
    }
}

TEST_F(TransitionGameTest, TouchesReachNeitherSceneUntilTheEnd) {
    start(1.0f);
    for (float t : {0.1f, 0.5f, 1.0f, 1.5f}) {
        stepTo(t);
        tap(600, 320);
        // The tap runs frames of its own, counted here as two, which keeps stepTo() in line with
        // the transition's clock.
        elapsed += 2 * kDt;
    }
    EXPECT_EQ(outTouches, 0);
    EXPECT_EQ(inTouches, 0);
    // With d = 1 the transition ends at about 1.67, so at 2.0 the incoming scene is running and
    // gets its first touch.
    stepTo(2.0f);
    tap(600, 320);
    EXPECT_EQ(inTouches, 1);
    EXPECT_EQ(outTouches, 0);
}

TEST_F(TransitionGameTest, DoorSoundsPlayOnlyWithEffectsOn) {
    start(1.0f);
    EXPECT_EQ(audio->effectFiles(), std::vector<std::string>{"sound/GUITransitionOpen.wav"});
    // At 1.0 the doors are still shut, having met at 0.33 and not parting before 1.33, so the
    // second sound belongs to the first half of the transition.
    stepTo(1.0f);
    const std::vector<std::string> both = {"sound/GUITransitionOpen.wav", "sound/GUITransitionClose.wav"};
    EXPECT_EQ(audio->effectFiles(), both);
    stepTo(2.0f);
    EXPECT_EQ(audio->effectFiles(), both);

    engine::UserDefault::getInstance()->setIntegerForKey("backeffect", 0);
    audio->clearRecords();
    // The old incoming scene is now the running one and becomes the outgoing scene of this second
    // pass. Silencing the effects must not keep the transition from finishing.
    inScene = countingScene(&inTouches);
    start(1.0f);
    stepTo(2.0f);
    EXPECT_TRUE(audio->effects.empty());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), inScene);
}

TEST_F(TransitionGameTest, DoorsScaleWithTheVisibleWidth) {
    auto* transition = start(1.0f);
    auto* left = transition->getChildByName("leftDoor");
    auto* right = transition->getChildByName("rightDoor");
    EXPECT_FLOAT_EQ(left->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(right->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(left->getScaleY(), 1.0f);
    EXPECT_EQ(left->getLocalZOrder(), 1);
    // In the first frame the doors stand at the two edges of the visible width, 0 and 1200.
    EXPECT_FLOAT_EQ(left->getPositionX(), 0);
    EXPECT_FLOAT_EQ(right->getPositionX(), 1200);
}

} // namespace
