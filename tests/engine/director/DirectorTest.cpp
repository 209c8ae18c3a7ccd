/*
 * Drives the Director frame by frame and checks scene changes, transitions, posted work and the
 * frame clock. HookScene writes each life-cycle hook it receives into a list owned by the fixture,
 * so a test can compare the full order of calls across several scenes. Scene requests are only
 * queued when made: a test asks for the change, calls step() to let a frame apply it, and then
 * looks at the hooks, the stack or the update counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Director;
using engine::Scene;

// Points to the running test's list, and is null outside a test so that hooks arriving then are
// dropped.
std::vector<std::string>* gHooks = nullptr;

// A scene that records its life-cycle hooks as "<name>:<hook>".
class HookScene : public Scene {
public:
    // The scene belongs to the autorelease pool on return, so it has to be handed to the Director
    // or a transition before the pool drains.
    static HookScene* make(const std::string& name) {
        auto* s = new HookScene();
        s->init();
        s->setName(name);
        s->autorelease();
        return s;
    }
    // Here and in the hooks below the note comes before the base call, so it precedes whatever the
    // base class sets off.
    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("finish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }
    // Counts frames in which the scene was stepped, which happens only after scheduleUpdate().
    // Tests compare two readings to see whether it is frozen.
    int updates = 0;
    void update(float) override { updates++; }

private:
    void note(const char* hook) {
        if (gHooks) gHooks->push_back(getName() + ":" + hook);
    }
};

class DirectorTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> hooks;
    void SetUp() override {
        EngineTest::SetUp();
        gHooks = &hooks;
    }
    void TearDown() override {
        // Cleared before the base teardown, so scenes leaving then do not write to the list.
        gHooks = nullptr;
        EngineTest::TearDown();
    }
    Director* d() { return Director::getInstance(); }
};

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopBringsItBack) {
    auto* map = HookScene::make("map");
    runScene(map);
    map->scheduleUpdate();
    step(3);
    // Drops the hooks from entering the map, leaving only those of the push and the pop.
    hooks.clear();
    d()->pushScene(HookScene::make("shop"));
    step();
    // Read after the frame that applied the push, because that frame may still have stepped the
    // map.
    int before = map->updates;
    step(5);
    EXPECT_EQ(map->updates, before) << "the covered scene's schedules are paused";
    d()->popScene();
    step();
    // The map gets exit but no cleanup, since it stays on the stack and comes back. The shop
    // leaves for good, so it is cleaned up before the map enters again.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"map:exitStart", "map:exit", "shop:enter", "shop:finish", "shop:exitStart",
                                        "shop:exit", "shop:cleanup", "map:enter", "map:finish"}));
    step(2);
    EXPECT_GT(map->updates, before);
}

TEST_F(DirectorTest, PopToRootThenReplaceExitsEachSceneOnce) {
    runScene(HookScene::make("title"));
    d()->pushScene(HookScene::make("brief"));
    step();
    hooks.clear();
    // Both requests are made before a frame runs, so the second one must build on the stack left
    // by the first.
    d()->popToRootScene();
    d()->replaceScene(HookScene::make("battle"));
    step();
    EXPECT_EQ(d()->getSceneStackDepth(), 1u);
    EXPECT_EQ(d()->getRunningScene()->getName(), "battle");
    // The title is cleaned up without an enter or an exit, because it was replaced before it could
    // become the running scene again.
    EXPECT_EQ(hooks, (std::vector<std::string>{"brief:exitStart", "brief:exit", "brief:cleanup", "title:cleanup",
                                               "battle:enter", "battle:finish"}));
}

TEST_F(DirectorTest, ReplacedSceneIsNotSteppedAgainAfterTheFrameThatAskedForIt) {
    auto* loading = HookScene::make("loading");
    runScene(loading);
    loading->scheduleUpdate();
    step();
    int seen = 0;
    // Scheduled for every frame despite its key. It runs once only because the scene is gone by
    // the next frame.
    loading->schedule(
        [&](float) {
            seen++;
            d()->replaceScene(HookScene::make("title"));
        },
        "once");
    step(5);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(d()->getRunningScene()->getName(), "title");
}

TEST_F(DirectorTest, TransitionKeepsTouchesOffAndRunsTheHooksInOrder) {
    auto* out = HookScene::make("out");
    runScene(out);
    auto* in = HookScene::make("in");
    int inTouches = 0;
    // The handler returns false, so it claims nothing and each tap adds one to the count if it
    // arrives.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        inTouches++;
        return false;
    };
    d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, in);
    hooks.clear();
    auto* t = engine::TransitionScene::create(1.0f, in);
    d()->replaceScene(t);
    step();
    // The outgoing scene has only been told that its exit began. It stays entered until the
    // transition finishes, so both scenes are on stage.
    EXPECT_EQ(hooks, (std::vector<std::string>{"out:exitStart", "in:enter"}));
    tap(5, 5);
    EXPECT_EQ(inTouches, 0);
    // The test ends the transition itself, halfway through its 1.0 second. The 0.6 seconds stepped
    // next pass that point and leave frames for the new scene to take over.
    t->scheduleOnce([t](float) { t->finish(); }, 0.5f, "end");
    stepSeconds(0.6f);
    EXPECT_EQ(d()->getRunningScene(), in);
    // The old scene is fully gone, cleanup included, before the new one hears that the transition
    // is over.
    EXPECT_EQ(hooks, (std::vector<std::string>{"out:exitStart", "in:enter", "out:exit", "out:cleanup", "in:finish"}));
    tap(5, 5);
    EXPECT_EQ(inTouches, 1);
}

TEST_F(DirectorTest, OutgoingSceneIsFrozenDuringTheTransition) {
    auto* out = HookScene::make("out");
    runScene(out);
    out->scheduleUpdate();
    step(2);
    d()->replaceScene(engine::TransitionScene::create(1.0f, HookScene::make("in")));
    step(); // the frame that applies the change still steps the old scene
    int before = out->updates;
    step(10);
    EXPECT_EQ(out->updates, before);
}

TEST_F(DirectorTest, WorkStartedOnTheOutgoingSceneDuringTheTransitionWaitsToo) {
    auto* out = HookScene::make("out");
    runScene(out);
    d()->replaceScene(engine::TransitionScene::create(1.0f, HookScene::make("in")));
    step();
    // Say a custom event listener of the old scene starts work while the doors close.
    out->scheduleUpdate();
    // If the action ran, ten frames would have moved the node off x = 0.
    out->runAction(engine::MoveBy::create(0.5f, engine::Vec2(100, 0)));
    step(10);
    EXPECT_EQ(out->updates, 0);
    EXPECT_EQ(out->getPositionX(), 0.0f);
}

TEST_F(DirectorTest, TransitionPushedOverASceneLeavesItWholeForThePop) {
    auto* map = HookScene::make("map");
    runScene(map);
    map->scheduleUpdate();
    int touches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The comma counts the touch and then returns false, so the touch is not claimed.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touches, false; };
    d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, map);
    step();
    // Pushed, not used to replace: the map must stay underneath, with its schedules and listeners
    // kept for later.
    auto* t = engine::TransitionScene::create(1.0f, HookScene::make("shop"));
    d()->pushScene(t);
    step();
    t->finish();
    step();
    EXPECT_EQ(d()->getRunningScene()->getName(), "shop");
    // The shop took the transition's place on the stack, so the depth is 2 and not 3.
    EXPECT_EQ(d()->getSceneStackDepth(), 2u);
    hooks.clear();
    d()->popScene();
    step();
    EXPECT_EQ(d()->getRunningScene(), map);
    // Cleanup would have removed the map's schedules and listeners, and the pop could not bring
    // them back.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "map:cleanup"), 0);
    int before = map->updates;
    step(3);
    tap(5, 5);
    EXPECT_GT(map->updates, before) << "the covered scene's schedules come back";
    EXPECT_EQ(touches, 1) << "and so do its listeners";
}

TEST_F(DirectorTest, PostedFunctionsRunOnTheEngineThreadAtTheNextFrame) {
    runEmptyScene();
    int value = 0;
    std::thread worker([&] { d()->post([&] { value = 42; }); });
    // Joining first makes sure the function is queued and that the worker is done. The value of 0
    // then shows that post() did not run it on the worker's thread.
    worker.join();
    EXPECT_EQ(value, 0);
    step();
    EXPECT_EQ(value, 42);
}

TEST_F(DirectorTest, LargeStepsAreClampedAndTheStepAfterAStoppedLoopIsZero) {
    runEmptyScene();
    // Five seconds in one step, as after a long stall, is cut down to kMaxDelta.
    d()->mainLoop(5.0f);
    EXPECT_FLOAT_EQ(d()->getDeltaTime(), Director::kMaxDelta);
    d()->stopAnimation();
    // This call lets the stop take effect, so the frame count is read only after it.
    d()->mainLoop(kDt);
    uint64_t frames = d()->getTotalFrames();
    d()->mainLoop(kDt);
    EXPECT_EQ(d()->getTotalFrames(), frames) << "no frames while the loop is stopped";
    d()->startAnimation();
    d()->mainLoop(kDt);
    // The time spent stopped is not made up: the first step after the restart is exactly zero.
    EXPECT_EQ(d()->getDeltaTime(), 0.0f);
}

} // namespace
