/*
 * Drives timers and per-frame updates through a running scene and checks when their calls fall.
 * step() advances the engine by whole frames of 1/60 s, so frame numbers serve as the clock: 0.5 s
 * is 30 frames and 0.1 s is 6. The fixture puts one node on the running scene, since schedules are
 * held until their node is on stage, and recorder() notes the frame of each call. The last test
 * covers that holding and the director's pause.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Node;
using engine::Scheduler;

class SchedulerTest : public testing_support::EngineTest {
protected:
    Node* node = nullptr;
    std::vector<uint64_t> calls; // frame numbers of the calls

    void SetUp() override {
        EngineTest::SetUp();
        runEmptyScene();
        node = Node::create();
        engine::Director::getInstance()->getRunningScene()->addChild(node);
    }
    uint64_t frame() const { return engine::Director::getInstance()->getTotalFrames(); }
    void record(float) { calls.push_back(frame()); }
    engine::SchedulerFunc recorder() {
        return [this](float dt) { record(dt); };
    }
};

struct FirstCallCase {
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> expected; // frames after scheduling
};

class SchedulerTiming : public SchedulerTest, public ::testing::WithParamInterface<FirstCallCase> {};

TEST_P(SchedulerTiming, CallsFallOnTheExpectedFrames) {
    const FirstCallCase& c = GetParam();
    uint64_t start = frame();
    node->schedule(recorder(), c.interval, c.repeat, c.delay, "t");
    step(c.frames);
    std::vector<int> got;
    for (uint64_t f : calls)
        got.push_back(static_cast<int>(f - start));
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SchedulerTiming,
    ::testing::Values(
        // No delay: the first call one interval after scheduling; 0.5 s is exactly 30 steps of 1/60.
        FirstCallCase{0.5f, Scheduler::kRepeatForever, 0.0f, 95, {30, 60, 90}},
        // A first delay: first call at the delay, then every interval; repeat 2 = three calls.
        FirstCallCase{20.0f / 60, 2, 5.0f / 60, 200, {5, 25, 45}},
        // Once after 8 s.
        FirstCallCase{0.0f, 0, 8.0f, 600, {480}},
        // A delay below one frame fires on the next frame.
        FirstCallCase{0.0f, 0, 0.000125f, 5, {1}},
        // Every frame after a first delay: still one call per frame, the delay's frame included.
        FirstCallCase{0.0f, Scheduler::kRepeatForever, 3.0f / 60, 5, {3, 4, 5}}),
    [](const ::testing::TestParamInfo<FirstCallCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(SchedulerTest, ShortIntervalCatchesUpWithSeveralCallsPerFrame) {
    int count = 0;
    // One frame holds about 1.67 intervals of 0.01 s, so some frames call twice and some once; the
    // tolerance of 1 leaves room for rounding at the end.
    node->schedule([&](float) { count++; }, 0.01f, "smoke");
    step(60);
    EXPECT_NEAR(count, 100, 1) << "a 0.01 s timer fires about 100 times in a second at 60 frames per second";
}

TEST_F(SchedulerTest, SchedulingAnExistingKeyKeepsItsPhaseAndTakesTheNewInterval) {
    uint64_t start = frame();
    node->schedule(recorder(), 1.0f, "k");
    step(30);
    node->schedule(recorder(), 1.0f, "k"); // no second timer, no phase reset
    // 30 + 40 = 70 frames pass the call due at 60; a restarted phase would put it at 90 and leave
    // calls empty.
    step(40);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0] - start, 60u);
    node->schedule(recorder(), 0.5f, "k");
    // Counted from the call at 60, the new interval is due at 90 and 120. The test now stands at
    // frame 101, between the two, so one more call is expected.
    step(31);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleAndRescheduleItself) {
    int runs = 0;
    // Named so that the lambda can schedule itself again. It holds fn by reference, so fn must
    // outlive the steps below.
    std::function<void(float)> fn = [&](float) {
        runs++;
        node->unschedule("self");
        if (runs < 3) node->schedule(fn, 0.1f, "self");
    };
    node->schedule(fn, 0.1f, "self");
    step(60);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(SchedulerTest, TimerCancelledEarlierInTheFrameDoesNotFire) {
    bool bFired = false;
    // Both timers are due on frame 30. The one scheduled first has to run first, and its removal
    // of the other must count within that same frame.
    node->schedule([&](float) { node->unschedule("b"); }, 0.5f, "a");
    node->schedule([&](float) { bFired = true; }, 0.5f, "b");
    step(40);
    EXPECT_FALSE(bFired);
}

TEST_F(SchedulerTest, UnscheduleAllStopsUpdateToo) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { updates++; }
    };
    auto* c = new Counter();
    c->autorelease();
    node->addChild(c);
    c->scheduleUpdate();
    step(3);
    EXPECT_EQ(c->updates, 3);
    c->unscheduleAllCallbacks();
    step(3);
    EXPECT_EQ(c->updates, 3);
}

TEST_F(SchedulerTest, UpdateScheduledInsideAFrameStartsOnTheNextFrame) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { updates++; }
    };
    auto* c = new Counter();
    c->autorelease();
    node->addChild(c);
    node->scheduleOnce([c](float) { c->scheduleUpdate(); }, 0.0f, "later");
    step(1); // the once-timer runs here and schedules the update
    EXPECT_EQ(c->updates, 0);
    step(1);
    EXPECT_EQ(c->updates, 1);
}

TEST_F(SchedulerTest, MemberFunctionKeyIdentifiesTheSchedule) {
    struct Ticker : Node {
        int ticks = 0;
        void tick(float) { ticks++; }
    };
    auto* t = new Ticker();
    t->autorelease();
    node->addChild(t);
    t->schedule(&Ticker::tick, 0.5f);
    // The member pointer serves as the key, so the repeated call adds no second timer; two timers
    // would give 2 ticks at frame 30.
    t->schedule(&Ticker::tick, 0.5f);
    step(31);
    EXPECT_EQ(t->ticks, 1);
    EXPECT_TRUE(t->isScheduled(&Ticker::tick));
    t->unschedule(&Ticker::tick);
    step(60);
    EXPECT_EQ(t->ticks, 1);
}

TEST_F(SchedulerTest, SchedulesWaitUntilTheNodeIsOnStageAndStopWhilePaused) {
    Node* offStage = Node::create();
    // No parent holds the node yet, so this reference keeps it alive through the steps until
    // addChild() has it.
    offStage->retain();
    int count = 0;
    offStage->schedule([&](float) { count++; }, 0.1f, "k");
    step(30);
    EXPECT_EQ(count, 0) << "held while not on stage";
    node->addChild(offStage);
    offStage->release();
    // The 30 frames off stage count for nothing: the six frames that make 0.1 s begin once the
    // node is on stage.
    step(7);
    EXPECT_EQ(count, 1);
    engine::Director::getInstance()->pause();
    step(60);
    EXPECT_EQ(count, 1) << "director pause stops timers";
    engine::Director::getInstance()->resume();
    step(1);
    EXPECT_EQ(engine::Director::getInstance()->getDeltaTime(), 0.0f) << "no time passes for the pause";
    // 7 frames before the pause and 6 now make 13, past the second call at 12; the step right
    // after resume adds zero time.
    step(6);
    EXPECT_EQ(count, 2);
}

} // namespace
