/*
 * Checks what actions do to nodes over time by stepping the director in frames of 1/60 s and
 * comparing positions, rotations, opacities and recorded callbacks with worked values. Each test
 * starts with an empty running scene holding one node, and log keeps the names of the note
 * callbacks in the order they ran. Table-driven tests add a new node for each row, so that no row
 * starts from what another left behind. Frame counts are part of what is checked: 30 steps are
 * half of a one-second action, and an action is expected to end on the very step that reaches its
 * duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class ActionsTest : public testing_support::EngineTest {
protected:
    // Plain pointers that own nothing: node lives as long as the scene holds it as a child, so a
    // test that removes it must not use the pointer afterwards.
    Scene* scene = nullptr;
    Node* node = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        node = addNode();
    }
    // The node goes on stage at once, because the actions of a node outside the running scene are
    // held and would not step.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Tests use only differences of this count, so the frames that passed before a test began do
    // not matter.
    uint64_t frame() const { return Director::getInstance()->getTotalFrames(); }
    // A callback step that records its name.
    CallFunc* note(const std::string& name) {
        return CallFunc::create([this, name] { log.push_back(name); });
    }
    using Strings = std::vector<std::string>;
};

// --- RotateTo ---

TEST_F(ActionsTest, RotateToReducesTheStartAndTurnsAtMostHalfATurnExceptWhereTheRuleSpins) {
    struct Case {
        float start, target, turn;
    };
    // turn is the target less the reduced start, with 360 taken off once when the difference is
    // above 180. Taking it off only once is what allows a spin: 1080 - 90 = 990 becomes 630, not
    // -90.
    constexpr Case kCases[] = {
        {90, -90, -180}, // exactly half a turn keeps the sign of the difference
        {90, 270, 180},  //
        {90, 1080, 630}, // 990 is beyond 180 once: one 360 off, the axe spins
        {90, 540, 90},   // 450 - 360
        {0, 180, 180},   //
        {0, -180, -180}, //
        {-350, 10, 0},   // 360 apart: no turn at all
        {720, 90, 90},   // start reduced to 0
        {400, 0, -40},   // start reduced to 40
        {-200, 170, 10}, // 370 - 360
        {10, 350, -20},  // the short way round
        {-90, 180, -90}, // 270 is beyond 180: one 360 off
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("from " + std::to_string(c.start) + " to " + std::to_string(c.target));
        Node* n = addNode();
        n->setRotation(c.start);
        n->runAction(RotateTo::create(0.5f, c.target));
        // fmod keeps the sign of the start, so 400 becomes 40 but -200 stays -200 and does not
        // become 160.
        float from = std::fmod(c.start, 360.0f);
        step(15);
        EXPECT_NEAR(n->getRotation(), from + c.turn / 2, 0.01f);
        step(15);
        // The end is the reduced start plus the turn, which need not be the number given as
        // target: from 90 to 1080 the node ends at 90 + 630 = 720, the same heading two turns
        // earlier.
        EXPECT_FLOAT_EQ(n->getRotation(), from + c.turn);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

// --- moves ---

TEST_F(ActionsTest, ConcurrentRelativeMovesAddUp) {
    node->setPosition(10, 10);
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->runAction(JumpBy::create(1.0f, Vec2(0, 40), 30, 2));
    step(30);
    // A second move started half-way overlaps the first, as a follow-up move does.
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    step(30);
    // Relative moves add their change to wherever the node stands. After 60 frames the first move
    // has given its whole 100 and the second, started at frame 30, half of its own: 10 + 100 + 50
    // = 160. The other 50 follow in the last 30 frames.
    EXPECT_NEAR(node->getPositionX(), 10 + 100 + 50, 0.01f);
    EXPECT_NEAR(node->getPositionY(), 10 + 40, 0.01f) << "the hops land at the end of the jump";
    step(30);
    EXPECT_NEAR(node->getPositionX(), 210, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CurvesAndJumpsEndExactlyOnTheirTargets) {
    const Vec2 start(3.3f, 7.7f), end(123.456f, -78.9f);
    const Vec2 c1(start.x, start.y + 200), c2(end.x, end.y + 200);
    Node* bezierTo = addNode();
    bezierTo->setPosition(start);
    bezierTo->runAction(BezierTo::create(1.0f, c1, c2, end));
    Node* bezierBy = addNode();
    bezierBy->setPosition(start);
    // The points of BezierBy are offsets from the start, whereas BezierTo above takes positions in
    // the parent.
    bezierBy->runAction(BezierBy::create(1.0f, Vec2(0, 200), Vec2(50, 200), Vec2(50, 0)));
    Node* jumpTo = addNode();
    jumpTo->setPosition(start);
    jumpTo->runAction(JumpTo::create(1.0f, end, 60, 1));

    step(30);
    // A cubic curve at t = 0.5 weighs its four points 1, 3, 3, 1 over 8. The tolerance leaves room
    // for the rounding of thirty steps.
    Vec2 half = (start + c1 * 3 + c2 * 3 + end) / 8;
    EXPECT_TRUE(bezierTo->getPosition().fuzzyEquals(half, 0.05f));
    EXPECT_NEAR(jumpTo->getPositionY(), (start.y + end.y) / 2 + 60, 0.05f) << "one hop peaks half-way";

    step(30);
    // Compared without tolerance: adding up sixty rounded steps could miss 123.456 in the last
    // bits, so the final step has to land on the target itself.
    EXPECT_EQ(bezierTo->getPosition(), end);
    EXPECT_EQ(bezierBy->getPosition(), start + Vec2(50, 0));
    EXPECT_EQ(jumpTo->getPosition(), end);
}

TEST_F(ActionsTest, PropertyActionsEndExactlyOnTheirValues) {
    // prepare sets the start value before the action is made and run, and make builds a new action
    // for its row. The relative rows depend on that start: ScaleBy 2 from 1.5 gives 3, and
    // RotateBy 1080 from 10 gives 1090, not reduced to a single turn.
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node*)> check;
    };
    const Case kCases[] = {
        {"ScaleTo x/y", [](Node*) {}, [] { return ScaleTo::create(0.25f, 0.6f, 0.8f); },
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getScaleX(), 0.6f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 0.8f);
         }},
        {"ScaleBy", [](Node* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(0.25f, 2.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 3.0f); }},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1.0f, 1080); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 1090); }},
        {"FadeOut", [](Node*) {}, [] { return FadeOut::create(1.0f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.3f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeTo", [](Node*) {}, [] { return FadeTo::create(0.5f, 128); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"TintTo", [](Node*) {}, [] { return TintTo::create(0.5f, 10, 200, 30); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 200, 30)); }},
        {"MoveTo", [](Node* n) { n->setPosition(0.1f, 0.2f); }, [] { return MoveTo::create(0.3f, Vec2(590, 510)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(590, 510)); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        c.prepare(n);
        n->runAction(c.make());
        // One second covers the longest duration in the table, so every row has ended when it is
        // checked.
        stepSeconds(1.0f);
        c.check(n);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, FadeChangesTheNodesOwnOpacityHalfWay) {
    node->runAction(FadeTo::create(1.0f, 55));
    step(30);
    // Half-way from 255 to 55 is 155; the tolerance of 1 allows for rounding to a whole opacity.
    EXPECT_NEAR(node->getOpacity(), 155, 1);
}

// --- sequences ---

TEST_F(ActionsTest, InstantStepsDueInOneUpdateRunTogetherInOrder) {
    node->runAction(Sequence::create(note("a"), Hide::create(), note("b"), DelayTime::create(0), note("c")));
    step();
    EXPECT_EQ(log, (Strings{"a", "b", "c"})) << "a sequence of instants runs whole in its first step";
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    log.clear();
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), note("a"), Show::create(), note("b"),
                                     MoveBy::create(0.5f, Vec2(10, 0)), note("c")));
    // The first move takes 30 frames, so after 29 nothing may have been logged. The next step ends
    // it and runs the callbacks and Show up to the second move, which in turn holds back "c" for
    // 30 more frames.
    step(29);
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(log, (Strings{"a", "b"}));
    EXPECT_TRUE(node->isVisible());
    step(30);
    EXPECT_EQ(log, (Strings{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
}

// The same callback that stops every action of its node, wrapped in each composite: the instant steps
// already due still run, nothing later does, and nothing is left running.
TEST_F(ActionsTest, ACallbackStoppingItsNodesActionsLetsTheStepsAlreadyDueFinish) {
    struct Case {
        const char* name;
        std::function<Action*(FiniteTimeAction* body)> wrap;
    };
    // The casts to ActionInterval hold because the body passed in below is a Sequence.
    const Case kCases[] = {
        {"plain", [](FiniteTimeAction* body) { return body; }},
        {"in Repeat", [](FiniteTimeAction* body) { return Repeat::create(body, 3); }},
        {"in RepeatForever",
         [](FiniteTimeAction* body) { return RepeatForever::create(static_cast<ActionInterval*>(body)); }},
        {"in Spawn", [](FiniteTimeAction* body) { return Spawn::create(body, MoveBy::create(2, Vec2(100, 0))); }},
        {"in Sequence", [](FiniteTimeAction* body) { return Sequence::create(body, CallFunc::create([] {})); }},
        {"in Ease", [](FiniteTimeAction* body) { return EaseSineOut::create(static_cast<ActionInterval*>(body)); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Node* n = addNode();
        Node* child = Node::create();
        n->addChild(child);
        child->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
        // Left alone, this move would reach 60 in the second that is stepped. Stopped by the
        // callback at about 0.1 s it has covered some 6 units, hence the bound of 10 below.
        n->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
        auto* body =
            Sequence::create(DelayTime::create(0.1f), CallFunc::create([&, n] {
                                 log.push_back("restart");
                                 n->stopAllActions();
                             }),
                             note("flag1"), Hide::create(), note("flag2"), DelayTime::create(0.1f), note("late"));
        n->runAction(c.wrap(body));
        stepSeconds(1.0f);
        // "late" is missing because it waits behind another delay and was not yet due. A single
        // "restart" also shows that the repeating wrappers did not begin another run after the
        // stop.
        EXPECT_EQ(log, (Strings{"restart", "flag1", "flag2"}));
        EXPECT_FALSE(n->isVisible());
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        EXPECT_LT(n->getPositionY(), 10) << "the node's other move stopped with it";
        EXPECT_FLOAT_EQ(child->getPositionX(), 60) << "the children's actions go on";
    }
}

TEST_F(ActionsTest, AnActionStartedFromACallbackFirstStepsOnTheNextFrame) {
    std::vector<uint64_t> frames;
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] {
                                         frames.push_back(frame());
                                         node->runAction(
                                             Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)),
                                                              CallFunc::create([&] { frames.push_back(frame()); })));
                                         node->runAction(CallFunc::create([&] { frames.push_back(frame()); }));
                                     })));
    // The first move lasts 0.1 s, which is 6 frames, so its callback runs in the last of these
    // steps and has only just started the two new actions.
    step(6);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10) << "the new move has not stepped in the frame it was started";
    step(7);
    // The entries are in order of firing, not of starting: the bare callback was started second
    // but fires first, one frame after the start, and the one behind the move fires 6 frames after
    // it.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1] - frames[0], 1u) << "the started callback runs on the next frame";
    EXPECT_EQ(frames[2] - frames[0], 6u) << "the started 0.1 s move spans frames 1 to 6 after the start";
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
}

TEST_F(ActionsTest, SequenceDurationOverrideScalesItsStepsProportionally) {
    uint64_t start = frame();
    uint64_t calledAt = 0;
    auto* seq = Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), DelayTime::create(0.25f),
                                 CallFunc::create([&] { calledAt = frame(); }));
    // The steps add up to 0.75 s, so stretching to 2 s multiplies each by 8/3: 0.5 becomes 4/3 and
    // 0.25 becomes 2/3. The callback has no length and stays at the end.
    seq->setDuration(2.0f);
    EXPECT_FLOAT_EQ(seq->getDuration(), 2.0f);
    EXPECT_FLOAT_EQ(seq->getStep(0)->getDuration(), 4.0f / 3);
    EXPECT_FLOAT_EQ(seq->getStep(1)->getDuration(), 2.0f / 3);
    node->runAction(seq);
    // 40 frames are 2/3 s, half of the stretched move. The 79 after them make 119, one short of
    // the 120 frames in 2 s, so the callback must still be waiting.
    step(40);
    EXPECT_NEAR(node->getPositionX(), 50, 0.1f) << "the move now takes 4/3 s";
    step(79);
    EXPECT_EQ(calledAt, 0u);
    step();
    EXPECT_EQ(calledAt - start, 120u);
}

// A move and its sequence run again after they ended, aimed anew, step frame by frame exactly like new ones
// made for that leg; a duration that is not a number leaves the move as it was.
TEST_F(ActionsTest, AMoveAimedAgainAndRunAgainStepsLikeANewOne) {
    // The RefPtr keeps the sequence alive after its first run has ended, so that it can be aimed
    // and run a second time.
    int reusedCalls = 0, freshCalls = 0;
    RefPtr<Sequence> walk(
        Sequence::create(MoveTo::create(0.3f, Vec2(30, 0)), CallFunc::create([&] { ++reusedCalls; })));
    node->runAction(walk.get());
    step(30);
    ASSERT_EQ(reusedCalls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Node* fresh = addNode();
    // Both nodes must start the second leg from the same place, or the comparison frame by frame
    // would mean nothing.
    fresh->setPosition(node->getPosition());
    auto* move = static_cast<MoveTo*>(walk->getStep(0));
    EXPECT_FALSE(move->retarget(NAN, Vec2(1, 1)));
    ASSERT_TRUE(move->retarget(0.77f, Vec2(-12.5f, 40.25f)));
    // retarget was called on the step, not on the sequence, so the sequence takes its total from
    // its steps again before it runs: 0.77 s plus nothing for the callback.
    walk->refreshDuration();
    EXPECT_EQ(walk->getDuration(), 0.77f);
    node->runAction(walk.get());
    fresh->runAction(
        Sequence::create(MoveTo::create(0.77f, Vec2(-12.5f, 40.25f)), CallFunc::create([&] { ++freshCalls; })));
    // 0.77 s is 46.2 frames, so both moves end on the 47th step and the remaining ones check that
    // they stay put. One call is taken off reusedCalls for the first leg.
    for (int i = 0; i < 60; ++i) {
        step();
        ASSERT_EQ(node->getPosition(), fresh->getPosition()) << "frame " << i;
        ASSERT_EQ(reusedCalls - 1, freshCalls) << "frame " << i;
    }
    EXPECT_EQ(freshCalls, 1);
}

// --- repeats ---

TEST_F(ActionsTest, RepeatRunsNTimesCarryingLeftoverTimeIntoTheNextRun) {
    struct Case {
        float delay;
        unsigned times;
        std::vector<int> frames; // frames after the start on which the run's callback fires
    };
    // A run ends on the first frame at or after its exact end. With 0.005 s a run is 0.3 of a
    // frame: the ends at 0.3, 0.6 and 0.9 fall in frame 1, those at 1.2 and 1.5 in frame 2.
    const Case kCases[] = {
        // 0.025 s runs at 1/60 s: ends at 1.5, 3, 4.5 and 6 frames. Restarting each run from zero instead
        // would give 2, 4, 6, 8.
        {0.025f, 4, {2, 3, 5, 6}},
        // Runs shorter than a frame: several end in one update.
        {0.005f, 5, {1, 1, 1, 2, 2}},
        {0.1f, 1, {6}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.delay);
        uint64_t start = frame();
        std::vector<int> got;
        auto* run = Sequence::create(DelayTime::create(c.delay),
                                     CallFunc::create([&] { got.push_back(static_cast<int>(frame() - start)); }));
        Node* n = addNode();
        n->runAction(Repeat::create(run, c.times));
        // The longest row needs 6 frames. The others are there to show a run too many as an extra
        // entry in got.
        step(20);
        EXPECT_EQ(got, c.frames);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, RepeatForeverKeepsGoingUntilStoppedByTag) {
    int loops = 0, idle = 0;
    auto* loop = RepeatForever::create(Sequence::create(DelayTime::create(0.025f), CallFunc::create([&] { loops++; })));
    loop->setTag(1);
    node->runAction(loop);
    auto* instantLoop = RepeatForever::create(Sequence::create(CallFunc::create([&] { idle++; })));
    instantLoop->setTag(1);
    node->runAction(instantLoop);
    node->runAction(MoveBy::create(10, Vec2(100, 0))); // untagged: survives the stop
    // 59 frames hold 39.3 runs. At 60 the time would be exactly 40 runs, and rounding could decide
    // whether the last one counts.
    step(59);
    EXPECT_EQ(loops, 39) << "0.983 s holds 39 runs of 0.025 s";
    EXPECT_EQ(idle, 59) << "a loop of no length runs once per frame";
    // Both loops carry tag 1 and go in one call. The move has none and lasts 10 s, so it is the
    // one action left.
    node->stopAllActionsByTag(1);
    step(10);
    EXPECT_EQ(loops, 39);
    EXPECT_EQ(idle, 59);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// --- spawn ---

TEST_F(ActionsTest, SpawnRunsPartsTogetherForTheLongestDuration) {
    auto* spawn = Spawn::create(MoveBy::create(0.5f, Vec2(100, 0)), RotateBy::create(1.0f, 90), note("once"));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node->runAction(spawn);
    step(30);
    // A shorter part keeps its own duration: the move is complete after 0.5 s. Stretched to the
    // length of the spawn it would be at 50 here.
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getRotation(), 45, 0.01f);
    step(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_EQ(log, (Strings{"once"})) << "an instant part runs once, not every frame";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Node* bolt = addNode();
    bolt->runAction(Spawn::create(MoveTo::create(0.3f, Vec2(40, 50))));
    step(18);
    EXPECT_EQ(bolt->getPosition(), Vec2(40, 50)) << "a spawn of one action works";
}

// --- easings ---

TEST_F(ActionsTest, EasingsShapeTheMiddleAndEndExactly) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float half; // eased progress at t = 0.5
    };
    // The values follow from each curve at 0.5: 0.5 squared is 0.25, its square root 0.7071, 1 -
    // 0.5^4 = 0.9375, and the sine curves give 1 - cos 45° = 0.2929 and sin 45° = 0.7071. The
    // in-out curves are symmetric and pass through the middle.
    const Case kCases[] = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.7071f},
        {"EaseInOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.5f},
        {"EaseQuarticActionOut", [](ActionInterval* a) { return EaseQuarticActionOut::create(a); }, 0.9375f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.2929f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.7071f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        ActionInterval* eased = c.wrap(MoveTo::create(1.0f, Vec2(100, 0)));
        EXPECT_FLOAT_EQ(eased->getDuration(), 1.0f);
        n->runAction(eased);
        step(30);
        EXPECT_NEAR(n->getPositionX(), 100 * c.half, 0.05f);
        step(30);
        // Exact on purpose: the rounding of a sine or a power at t = 1 must not show in the final
        // position.
        EXPECT_EQ(n->getPositionX(), 100.0f);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

// --- removal and life cycle ---

TEST_F(ActionsTest, RemoveSelfInsideASequenceLetsTheDueCallbackRunAndFreesTheNodeAtFrameEnd) {
    // Watches the node without keeping it alive; a RefPtr here would hold it past the end of the
    // frame and defeat the check.
    WeakPtr<Node> weak(node);
    bool parentGone = false;
    node->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(),
                                     CallFuncN::create([&](Node* n) { parentGone = n->getParent() == nullptr; }),
                                     DelayTime::create(0.1f), note("never")));
    // 0.1 s is 6 frames, so the fade, the removal and the callback all fall in the last of these
    // steps. After it node points to a freed object, and only weak, parentGone and log may be
    // looked at.
    step(6);
    EXPECT_TRUE(parentGone) << "the callback after the removal ran, on the still-alive node";
    EXPECT_FALSE(weak) << "the node went with the end of the frame";
    step(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(ActionsTest, EqualDurationsStartedTogetherEndInTheSameFrame) {
    std::vector<uint64_t> ends;
    auto done = [&] { return CallFunc::create([&] { ends.push_back(frame()); }); };
    // Each body reaches 0.5 s in its own way: one action, 0.2 + 0.3 in sequence, the longer of 0.5
    // and 0.1, four times 0.125, and an eased fade. Rounding in these sums must not push any of
    // them into another frame.
    std::vector<FiniteTimeAction*> bodies = {
        MoveBy::create(0.5f, Vec2(0, -320)),
        Sequence::create(DelayTime::create(0.2f), DelayTime::create(0.3f)),
        Spawn::create(MoveBy::create(0.5f, Vec2(1, 0)), DelayTime::create(0.1f)),
        Repeat::create(DelayTime::create(0.125f), 4),
        EaseSineIn::create(FadeOut::create(0.5f)),
    };
    for (FiniteTimeAction* body : bodies)
        addNode()->runAction(Sequence::create(body, done()));
    // One action object run on three nodes: each gets its own copy and its own callback.
    auto* shared = Sequence::create(DelayTime::create(0.5f), done());
    for (int i = 0; i < 3; ++i)
        addNode()->runAction(shared);
    // 0.5 s is 30 frames; the ten to spare let a late end show up as a differing frame number
    // instead of a missing entry.
    step(40);
    ASSERT_EQ(ends.size(), bodies.size() + 3);
    for (uint64_t f : ends)
        EXPECT_EQ(f, ends[0]);
}

TEST_F(ActionsTest, ActionsWaitForTheStageAndStopWithTheDirectorPause) {
    RefPtr<Node> held(Node::create()); // kept alive off stage across frames
    Node* offstage = held.get();
    offstage->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    step(30);
    EXPECT_EQ(offstage->getPositionX(), 0) << "held until the node is on stage";
    scene->addChild(offstage);
    // The 30 frames spent off stage do not count. The move begins when the node joins the scene,
    // so these steps bring it to half of its 100.
    step(30);
    EXPECT_NEAR(offstage->getPositionX(), 50, 0.01f);

    Director::getInstance()->pause();
    step(30);
    EXPECT_NEAR(offstage->getPositionX(), 50, 0.01f) << "paused with the director";
    Director::getInstance()->resume();
    // 31 steps are one of zero length and then the 30 that cover the second half of the move.
    step(31); // the first step after a resume is 0
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 100);
    EXPECT_EQ(offstage->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, HiddenNodesKeepRunningTheirActions) {
    node->setVisible(false);
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionsTest, FlipStepsMirrorASpriteAndLeaveOtherNodesAlone) {
    Sprite* body = Sprite::create();
    ASSERT_NE(body, nullptr);
    scene->addChild(body);
    std::vector<bool> seen;
    // record stands behind both flips and before the delay, so it reads the sprite while it is
    // still flipped; the last step turns FlipX back 0.1 s later, while FlipY stays.
    auto record = CallFunc::create([&] { seen.push_back(body->isFlippedX()); });
    body->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), record, DelayTime::create(0.1f),
                                     FlipX::create(false)));
    // On a node that is not a sprite the flip has no effect, but the sequence has to go on to the
    // note behind it.
    node->runAction(Sequence::create(FlipX::create(true), note("plain node")));
    step(10);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(body->isFlippedX());
    EXPECT_TRUE(body->isFlippedY());
    EXPECT_EQ(log, (Strings{"plain node"}));
}

TEST_F(ActionsTest, FactoriesRefuseBadArguments) {
    // A refused argument gives a null pointer, not an action that does nothing. For sequences this
    // covers an empty list and also a single null among valid steps.
    EXPECT_EQ(Sequence::create(std::initializer_list<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(Spawn::createWithVector({}), nullptr);
    EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
    // An action that repeats for ever has no end, so it cannot be counted, followed by another
    // step or, further down, eased over a duration.
    EXPECT_EQ(Repeat::create(RepeatForever::create(DelayTime::create(1)), 2), nullptr);
    EXPECT_EQ(Sequence::create(RepeatForever::create(DelayTime::create(1))), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
    // No hops, an ease rate of 0 and a duration that is not a number are refused when the action
    // is made, before any of them can reach the arithmetic of a step.
    EXPECT_EQ(JumpBy::create(1, Vec2(), 10, 0), nullptr);
    EXPECT_EQ(EaseIn::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineIn::create(RepeatForever::create(DelayTime::create(1))), nullptr);
    EXPECT_EQ(MoveTo::create(NAN, Vec2()), nullptr);
}

} // namespace
